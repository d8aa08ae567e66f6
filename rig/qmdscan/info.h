// qmdscan --info.
#pragma once

#include "session/module.h"

namespace rig::qmdscan {

// Prints the record size, and every field of the module's table with its present value.
void PrintInfo(Module& module);

}  // namespace rig::qmdscan
