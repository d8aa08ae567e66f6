// The warnings that a Fujitsu scanner's status page can ask for before a batch.
#pragma once

#include "drivers/extended/command_set.h"

namespace zyv {

// False when the operator cancels one of them.
bool ConfirmMaintenanceWarnings(const StatusPage& page);

}  // namespace zyv
