#include "platform/os/wait_cursor.h"

namespace zyv::os {

// Without a window system there is no cursor.
WaitCursor::WaitCursor() = default;
WaitCursor::~WaitCursor() = default;

}  // namespace zyv::os
