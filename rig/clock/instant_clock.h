// A clock whose pauses take no time. It replaces the module's clock for as long as it lives.
#pragma once

#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "platform/os/clock.h"

namespace rig {

class InstantClock : public zyv::os::Clock {
public:
    using Milliseconds = zyv::os::Milliseconds;

    InstantClock() { zyv::os::ReplaceClock(this); }
    ~InstantClock() override { zyv::os::ReplaceClock(nullptr); }

    void Sleep(Milliseconds duration) override {
        m_ticks += duration.count();
        const std::lock_guard lock(m_mutex);
        m_pauses.push_back(duration);
    }

    Milliseconds Ticks() override { return Milliseconds(m_ticks); }

    // The other thread really has to get there, so a wait ends only when it has, or when waits expire.
    bool WaitFor(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, Milliseconds limit,
                 const std::function<bool()>& ready) override {
        while (!ready()) {
            if (m_waitsExpire) {
                m_ticks += limit.count();
                return false;
            }
            ++m_waiters;
            changed.wait_for(lock, Milliseconds(1));
            --m_waiters;
        }
        return true;
    }

    zyv::os::LocalTime Now() override { return m_now ? *m_now : Clock::Now(); }

    void SetNow(const zyv::os::LocalTime& now) { m_now = now; }
    // While set, every wait for another thread, present or future, runs into its limit at once.
    void ExpireWaits(bool expire) { m_waitsExpire = expire; }
    bool HasWaiter() const { return m_waiters > 0; }

    // The pauses since the last call.
    std::vector<Milliseconds> TakePauses() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_pauses, {});
    }

private:
    std::atomic<Milliseconds::rep> m_ticks = 0;
    std::atomic<bool> m_waitsExpire = false;
    std::atomic<int> m_waiters = 0;
    std::optional<zyv::os::LocalTime> m_now;
    std::mutex m_mutex;
    std::vector<Milliseconds> m_pauses;
};

}  // namespace rig
