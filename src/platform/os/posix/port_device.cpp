#include "platform/os/port_device.h"

namespace zyv::os {

// The port driver exists only on Windows.
std::unique_ptr<PortDevice> PortDevices::Open(const char*) { return nullptr; }

}  // namespace zyv::os
