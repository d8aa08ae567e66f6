// The native build has no desktop, so nobody can cancel.
#include "platform/os/alerts.h"

namespace zyv::os {

bool Alerts::ConfirmWarning(CText, CText) { return true; }

}  // namespace zyv::os
