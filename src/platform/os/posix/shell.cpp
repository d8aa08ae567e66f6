// The native build has no desktop, and so no help pages to find or open.
#include "platform/os/shell.h"

namespace zyv::os {

bool Shell::Open(CText, CText) { return false; }

std::string Shell::ProgramPath() { return {}; }

}  // namespace zyv::os
