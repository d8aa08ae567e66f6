// The desktop's shell, which opens a document in the program that the user chose for its type.
#pragma once

#include <string>

#include "platform/text.h"

namespace zyv::os {

// The system's shell, and the base of any replacement.
class Shell {
public:
    virtual ~Shell() = default;

    // A relative `file` lies below `folder`.
    virtual bool Open(CText file, CText folder);
    // The executable of the process, not this module. Empty when the system does not tell.
    virtual std::string ProgramPath();
};

Shell& TheShell();
// Null puts the system's shell back. The caller keeps the replacement alive.
void ReplaceShell(Shell* shell);

}  // namespace zyv::os
