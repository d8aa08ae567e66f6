#include "platform/os/still_image.h"

namespace zyv::os {

// The service exists only on Windows.
std::unique_ptr<StillImageSession> StillImageService::Connect() { return nullptr; }

}  // namespace zyv::os
