// Loads a library whose path is written the Windows way. Null when it cannot be loaded.
#pragma once

namespace rig::host {

void* LoadSystemLibrary(const char* path);

}  // namespace rig::host
