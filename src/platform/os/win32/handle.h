// The owner of a kernel object's handle.
#pragma once

#include <windows.h>

#include <memory>

namespace zyv::os {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

}  // namespace zyv::os
