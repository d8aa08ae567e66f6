// Machine-wide locks. A lock is held for as long as the object of its name exists, so a process that dies
// lets go of it.
#pragma once

#include <memory>
#include <string>

#include "platform/os/clock.h"

namespace zyv::os {

// A held lock; destroying the token frees it.
class LockToken {
public:
    virtual ~LockToken() = default;

    // False when the system refuses to let go.
    virtual bool Release() = 0;
};

// The system's locks, and the base of any replacement.
class NamedLocks {
public:
    virtual ~NamedLocks() = default;

    // Null when the lock is held, also by this process, or cannot be made.
    virtual std::unique_ptr<LockToken> TryLock(const std::string& name);
    // The pause between two tries. It serves the thread's windows and may end early for them. False when
    // the system cannot wait.
    virtual bool AwaitRetry(Milliseconds pause);
};

NamedLocks& TheNamedLocks();
// Null puts the system's locks back. The caller keeps the replacement alive.
void ReplaceNamedLocks(NamedLocks* locks);

}  // namespace zyv::os
