#include "host/system_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <string>

namespace rig::host {

void* LoadSystemLibrary(const char* path) {
    std::string file = path;
    std::ranges::replace(file, '\\', '/');
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace rig::host
