// An attached scanner: the device behind a lock, with a test's faults, holds and hooks around it.
#pragma once

#include <condition_variable>
#include <list>
#include <mutex>

#include "scanner/device/device.h"

namespace rig::sim {

class Unit {
public:
    // Either fails a command in the device's place, or edits the device's reply.
    struct Fault {
        Matcher matcher;
        int times;
        std::optional<Reply> failure;
        std::function<void(const Exchange&, Reply&)> edit;
    };

    struct State {
        Device device;
        std::list<Fault> faults;
        Matcher hold;
        bool holding = false;
        std::size_t releases = 0;
        std::function<void(SideId)> onSide;
        std::function<void(const Exchange&)> onCommand;
        std::size_t commands = 0;
        std::vector<Exchange> log;
        std::vector<std::string> violations;
        TransportCounts counts;
    };

    Unit(const Model& model, Transport attachedTo, Address at)
        : transport(attachedTo), address(at), m_state{Device(model)} {}

    bus::Completion Execute(const bus::Command& command);

    template <class Action>
    auto With(Action action) {
        const std::lock_guard lock(m_mutex);
        m_changed.notify_all();  // the waiters run once the action is done and the lock free
        return action(m_state);
    }

    template <class Predicate>
    bool WaitFor(std::chrono::milliseconds limit, Predicate done) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] { return done(m_state); });
    }

    const Transport transport;
    const Address address;

private:
    // Recursive, so that a matcher or an edit may ask the scanner something.
    using Lock = std::unique_lock<std::recursive_mutex>;

    void WaitIfHeld(const Exchange& exchange, Lock& lock);
    std::optional<Fault> TakeFault(const Exchange& exchange);
    std::optional<SideId> CarryOut(const bus::Command& command, Exchange& exchange);

    std::recursive_mutex m_mutex;
    std::condition_variable_any m_changed;
    State m_state;
};

void Attach(std::shared_ptr<Unit> unit);
void Detach(const std::shared_ptr<Unit>& unit);

}  // namespace rig::sim
