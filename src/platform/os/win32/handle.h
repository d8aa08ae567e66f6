// The owners of a kernel object's handle and of memory that the system allocated.
#pragma once

#include <windows.h>

#include <memory>

namespace zyv::os {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

struct LocalFreer {
    void operator()(HLOCAL memory) const { LocalFree(memory); }
};
using LocalMemory = std::unique_ptr<void, LocalFreer>;

}  // namespace zyv::os
