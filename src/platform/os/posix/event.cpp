#include "platform/os/event.h"

#include <condition_variable>
#include <mutex>

namespace zyv::os {
namespace {

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool signalled = false;
};

void Set(void* handle, bool signalled) {
    State& state = *static_cast<State*>(handle);
    const std::lock_guard lock(state.mutex);
    state.signalled = signalled;
    state.changed.notify_all();
}

}  // namespace

Event::Event() : m_handle(new State) {}

Event::~Event() { delete static_cast<State*>(m_handle); }

void Event::Reset() { Set(m_handle, false); }

void Event::Wait() {
    State& state = *static_cast<State*>(m_handle);
    std::unique_lock lock(state.mutex);
    state.changed.wait(lock, [&] { return state.signalled; });
}

void Event::Signal(void* handle) { Set(handle, true); }

}  // namespace zyv::os
