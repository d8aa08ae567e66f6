// Message boxes that belong to no dialog of the module.
#pragma once

#include "platform/text.h"

namespace zyv::os {

// The system's boxes, and the base of any replacement.
class Alerts {
public:
    virtual ~Alerts() = default;

    // A warning with OK and Cancel, over the window that has the keyboard focus. False for Cancel.
    virtual bool ConfirmWarning(CText caption, CText text);
};

Alerts& TheAlerts();
// Null puts the system's boxes back. The caller keeps the replacement alive.
void ReplaceAlerts(Alerts* alerts);

}  // namespace zyv::os
