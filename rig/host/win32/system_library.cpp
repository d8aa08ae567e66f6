#include "host/system_library.h"

#include <windows.h>

namespace rig::host {

void* LoadSystemLibrary(const char* path) { return LoadLibraryA(path); }

}  // namespace rig::host
