// Dynamic libraries. Paths are written the Windows way in every build.
#pragma once

#include <memory>
#include <string>

#include "platform/text.h"

namespace zyv::os {

void* OpenLibrary(CText path);  // null when it cannot be loaded
void CloseLibrary(void* library);
void* FindSymbol(void* library, const char* name);

template <class Function>
void FindFunction(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(FindSymbol(library, name));
}

struct LibraryCloser {
    void operator()(void* library) const { CloseLibrary(library); }
};
using Library = std::unique_ptr<void, LibraryCloser>;

// The instance handle of the library or program that holds `address`.
void* ModuleContaining(const void* address);
// Empty when the system does not tell.
std::string ModuleFileName(void* module);
// A text of the module's string table; empty when it has no such text.
std::string ModuleString(void* module, unsigned id);

}  // namespace zyv::os
