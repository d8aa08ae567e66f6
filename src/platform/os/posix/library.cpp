#include "platform/os/library.h"

#include <dlfcn.h>

#include <algorithm>

namespace zyv::os {

void* OpenLibrary(CText path) {
    std::string file = path.c_str();
    std::ranges::replace(file, '\\', '/');
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void CloseLibrary(void* library) { dlclose(library); }

void* FindSymbol(void* library, const char* name) { return dlsym(library, name); }

void* ModuleContaining(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

std::string ModuleFileName(void* module) {
    Dl_info info{};
    return dladdr(module, &info) != 0 && info.dli_fname ? info.dli_fname : "";
}

std::string ModuleString(void*, unsigned) { return {}; }

}  // namespace zyv::os
