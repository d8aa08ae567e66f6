#include "platform/os/library.h"

#include <windows.h>

namespace zyv::os {

void* OpenLibrary(CText path) { return LoadLibraryA(path.c_str()); }

void CloseLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

void* FindSymbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void* ModuleContaining(const void* address) {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const char*>(address), &module);
    return module;
}

std::string ModuleFileName(void* module) {
    char name[kMaxPath] = {};
    return {name, GetModuleFileNameA(static_cast<HMODULE>(module), name, sizeof name)};
}

std::string ModuleString(void* module, unsigned id) {
    char text[1024] = {};
    LoadStringA(static_cast<HINSTANCE>(module), id, text, sizeof text);
    return text;
}

}  // namespace zyv::os
