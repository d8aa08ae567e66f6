/*
 * Polls for a named lock until it is obtained, the time limit passes or the pause between tries
 * fails; owning the token is what marks the object as locked, so a second Lock succeeds at once.
 */
#include "drivers/scanner_lock.h"

#include "platform/os/wait_cursor.h"
#include "platform/status.h"

namespace zyv {
namespace {

constexpr std::chrono::seconds kRetryPause{1};
constexpr std::chrono::seconds kLockLimit{30};

}  // namespace

int CZyvScsiMutex::Lock() {
    if (m_token) return status::kOk;

    const os::WaitCursor cursor;
    const os::Milliseconds start = os::TheClock().Ticks();
    while (!(m_token = os::TheNamedLocks().TryLock(m_strName))) {
        if (os::TheClock().Ticks() - start >= kLockLimit) return status::kTimeout;
        if (!os::TheNamedLocks().AwaitRetry(kRetryPause)) return status::kLockFailed;
    }
    return status::kOk;
}

int CZyvScsiMutex::Unlock() {
    // Moved out first, so the object counts as unlocked even if Release fails.
    const auto token = std::move(m_token);
    return !token || token->Release() ? status::kOk : status::kLockFailed;
}

}  // namespace zyv
