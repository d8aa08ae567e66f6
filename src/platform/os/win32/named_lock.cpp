#include "platform/os/named_lock.h"

#include "platform/os/win32/handle.h"

// Needs windows.h before it.
#include <sddl.h>

namespace zyv::os {
namespace {

// Every user's process may create and open the object; none may change its owner or its access list.
constexpr char kAccess[] = "D:(D;;WOWD;;;WD)(A;;GA;;;WD)";

class MutexToken : public LockToken {
public:
    explicit MutexToken(Handle mutex) : m_mutex(std::move(mutex)) {}

    bool Release() override { return !m_mutex || CloseHandle(m_mutex.release()); }

private:
    Handle m_mutex;
};

void DispatchQueuedMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

std::unique_ptr<LockToken> NamedLocks::TryLock(const std::string& name) {
    // Not inheritable: a child process would keep the object, and with it the lock, alive.
    SECURITY_ATTRIBUTES security{sizeof security, nullptr, FALSE};
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(kAccess, SDDL_REVISION_1,
                                                              &security.lpSecurityDescriptor, nullptr)) {
        return nullptr;
    }
    const LocalMemory descriptor(security.lpSecurityDescriptor);

    SetLastError(ERROR_SUCCESS);
    Handle mutex(CreateMutexA(&security, FALSE, name.c_str()));
    if (GetLastError() != ERROR_SUCCESS || !mutex) return nullptr;
    return std::make_unique<MutexToken>(std::move(mutex));
}

bool NamedLocks::AwaitRetry(Milliseconds pause) {
    const DWORD result =
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(pause.count()), QS_ALLINPUT);
    if (result != WAIT_OBJECT_0) return result == WAIT_TIMEOUT;
    DispatchQueuedMessages();
    return true;
}

}  // namespace zyv::os
