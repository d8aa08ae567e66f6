#include "platform/os/alerts.h"

#include <windows.h>

namespace zyv::os {

bool Alerts::ConfirmWarning(CText caption, CText text) {
    return MessageBoxA(GetFocus(), text.c_str(), caption.c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) !=
           IDCANCEL;
}

}  // namespace zyv::os
