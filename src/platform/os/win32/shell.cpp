#include "platform/os/shell.h"

#include <windows.h>

// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/os/library.h"

namespace zyv::os {

bool Shell::Open(CText file, CText folder) {
    constexpr INT_PTR kLastErrorCode = 32;
    const HINSTANCE result = ShellExecuteA(nullptr, "open", file.c_str(), nullptr, folder.c_str(), SW_SHOW);
    return reinterpret_cast<INT_PTR>(result) > kLastErrorCode;
}

std::string Shell::ProgramPath() { return ModuleFileName(nullptr); }

}  // namespace zyv::os
