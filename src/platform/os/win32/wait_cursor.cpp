#include "platform/os/wait_cursor.h"

#include <windows.h>

namespace zyv::os {

WaitCursor::WaitCursor() : m_previous(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}

WaitCursor::~WaitCursor() { SetCursor(static_cast<HCURSOR>(m_previous)); }

}  // namespace zyv::os
