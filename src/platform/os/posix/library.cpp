#include "platform/os/library.h"

#include <dlfcn.h>

#include <algorithm>

namespace zyv::os {

void* OpenLibrary(CText path) {
    std::string file = path.c_str();
    std::ranges::replace(file, '\\', '/');
    if (file.find('/') == std::string::npos) {
        // As on Windows, a bare name is looked for beside the program, which is where this library lies.
        const std::string self = ModuleFileName(ModuleContaining(reinterpret_cast<void*>(&OpenLibrary)));
        file.insert(0, self.substr(0, self.rfind('/') + 1));
    }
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
