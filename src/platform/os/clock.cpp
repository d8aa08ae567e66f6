#include "platform/os/clock.h"

#include <ctime>
#include <thread>

#include "platform/os/replaceable.h"

namespace zyv::os {
namespace {

Replaceable<Clock> g_clock;

}  // namespace

void Clock::Sleep(Milliseconds duration) { std::this_thread::sleep_for(duration); }

Milliseconds Clock::Ticks() {
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

bool Clock::WaitFor(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, Milliseconds limit,
                    const std::function<bool()>& ready) {
    return changed.wait_for(lock, limit, ready);
}

LocalTime Clock::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_yday + 1,
            local.tm_wday,        local.tm_hour,    local.tm_min,  local.tm_sec};
}

Clock& TheClock() { return g_clock.Get(); }

void ReplaceClock(Clock* clock) { g_clock.Replace(clock); }

}  // namespace zyv::os
