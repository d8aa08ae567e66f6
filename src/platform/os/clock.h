// Every pause, time limit and date of the module comes from one replaceable clock.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace zyv::os {

using Milliseconds = std::chrono::milliseconds;

struct LocalTime {
    int year;       // such as 2026
    int month;      // 1 to 12
    int day;        // 1 to 31
    int dayOfYear;  // 1 to 366
    int dayOfWeek;  // 0 is Sunday
    int hour;
    int minute;
    int second;
};

// The system's clock, and the base of any replacement.
class Clock {
public:
    virtual ~Clock() = default;

    virtual void Sleep(Milliseconds duration);
    // Never goes back; only differences have a meaning.
    virtual Milliseconds Ticks();
    // Waits on `changed` until `ready` holds or `limit` has passed, and answers `ready`.
    virtual bool WaitFor(std::condition_variable& changed, std::unique_lock<std::mutex>& lock,
                         Milliseconds limit, const std::function<bool()>& ready);
    virtual LocalTime Now();
};

Clock& TheClock();
// Null puts the system's clock back. The caller keeps the replacement alive.
void ReplaceClock(Clock* clock);

}  // namespace zyv::os
