/*
 * Carries a host's command through the simulated device and puts a test's interference around it.
 * Execute numbers the command, may stop it at a hold, and passes it to CarryOut, where a fault
 * either replaces the device's work or edits its reply. The finished exchange is then logged and
 * shown to the hooks. The hooks run after the unit's lock is released; the steps before them hold
 * it, except while a command waits at a hold.
 */
#include "scanner/unit.h"

#include "scanner/device/wire.h"

namespace rig::sim {
namespace {

bus::SenseData Encode(const Sense& code) {
    constexpr Field kResponseCode{0};
    constexpr Flag kValid{0, 0x80};
    constexpr Field kKey{2};
    constexpr Flag kEndOfMedium{2, 0x40};
    constexpr Flag kIncorrectLength{2, 0x20};
    constexpr Field kResidue{3, 4};
    constexpr Field kAdditionalLength{7};
    constexpr Field kAsc{12};
    constexpr Field kAscq{13};
    constexpr int kCurrentError = 0x70;

    bus::SenseData data{};
    Put(data, kResponseCode, kCurrentError);
    Put(data, kValid, code.incorrectLength);
    Put(data, kKey, code.key);
    Put(data, kEndOfMedium, code.endOfMedium);
    Put(data, kIncorrectLength, code.incorrectLength);
    Put(data, kResidue, code.residue);
    // Counts the bytes after this one: 18 bytes of sense data would give 18 - 7 - 1 = 10.
    Put(data, kAdditionalLength, data.size() - kAdditionalLength.offset - 1);
    Put(data, kAsc, code.asc);
    Put(data, kAscq, code.ascq);
    return data;
}

}  // namespace

bus::Completion Unit::Execute(const bus::Command& command) {
    Exchange exchange;
    exchange.cdb.assign(command.cdb.begin(), command.cdb.end());
    if (command.direction == bus::Direction::Out)
        exchange.out.assign(command.data.begin(), command.data.end());

    Lock lock(m_mutex);
    exchange.number = ++m_state.commands;
    WaitIfHeld(exchange, lock);
    const std::optional<SideId> sideBegun = CarryOut(command, exchange);
    if (m_state.device.script.keepHistory) m_state.log.push_back(exchange);
    // Copied under the lock, because the hooks are called without it, when another thread may be
    // replacing them.
    const auto onSide = sideBegun ? m_state.onSide : nullptr;
    const auto onCommand = m_state.onCommand;
    m_changed.notify_all();
    lock.unlock();

    if (onSide) onSide(*sideBegun);
    if (onCommand) onCommand(exchange);
    return {exchange.outcome,
            exchange.outcome == Outcome::CheckCondition ? Encode(exchange.sense) : bus::SenseData{}};
}

void Unit::WaitIfHeld(const Exchange& exchange, Lock& lock) {
    if (!m_state.hold || !m_state.hold(exchange)) return;
    m_state.hold = nullptr;
    m_state.holding = true;
    m_changed.notify_all();
    // Waiting frees the lock, so commands with higher numbers can pass and be logged first. A
    // count is compared rather than the holding flag, which another held command may have set
    // again before this one wakes.
    m_changed.wait(lock, [this, releases = m_state.releases] { return m_state.releases != releases; });
}

// Every matcher sees every command, because some of them count.
std::optional<Unit::Fault> Unit::TakeFault(const Exchange& exchange) {
    std::optional<Fault> taken;
    for (Fault& fault : m_state.faults) {
        // The matcher is asked before `taken` is looked at, so it also counts a command that an
        // earlier fault has claimed. If two faults match, the first in the list applies and the
        // second keeps its times for a later command.
        if (fault.times <= 0 || !fault.matcher(exchange) || taken) continue;
        if (fault.times != kAlways) --fault.times;
        taken = fault;
    }
    return taken;
}

std::optional<SideId> Unit::CarryOut(const bus::Command& command, Exchange& exchange) {
    static const Matcher isImageRead = ImageRead();
    Device& device = m_state.device;
    const std::optional<Fault> fault = TakeFault(exchange);
    if (fault && fault->failure) {
        exchange.outcome = fault->failure->outcome;
        exchange.sense = fault->failure->sense;
        // Busy means that the command never left the adapter; a bus phase error resets the bus.
        if (exchange.outcome != Outcome::Busy) {
            device.Interrupt(
                command, exchange.outcome == Outcome::BusPhaseError ? sense::kUnitAttention : exchange.sense);
        }
        return std::nullopt;
    }

    const Answer answer = device.Execute(command);
    if (answer.violation) {
        m_state.violations.push_back("command " + std::to_string(exchange.number) + " (" + Hex(exchange.cdb) +
                                     "): " + answer.violation);
    }
    Reply reply{{}, answer.sense ? Outcome::CheckCondition : Outcome::Good, answer.sense.value_or(Sense{})};
    ByteView data = answer.data;
    if (fault) {
        reply.data.assign(data.begin(), data.end());
        fault->edit(exchange, reply);
        // An edit may lengthen the reply, so it is cut to the host's buffer: 40 bytes for a buffer
        // of 36 become 36, and a command that reads nothing gets 0.
        data = ByteView(reply.data)
                   .first(command.direction == bus::Direction::In
                              ? std::min(reply.data.size(), command.data.size())
                              : 0);
        // The device answered before the edit ran, so it has to be told of a transfer cut short.
        if (isImageRead(exchange) && reply.sense.incorrectLength) device.EndTransfer();
    }
    std::ranges::copy(data, command.data.begin());
    // Pixels stay out of the log, which keeps only their length.
    if (!isImageRead(exchange)) exchange.in.assign(data.begin(), data.end());
    exchange.inLength = data.size();
    exchange.outcome = reply.outcome;
    exchange.sense = reply.sense;
    return answer.sideBegun;
}

}  // namespace rig::sim
