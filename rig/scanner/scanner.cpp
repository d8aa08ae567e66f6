/*
 * Gives a test its controls over a simulated scanner and its view of what the scanner did. Calls
 * reach the shared Unit through With or WaitFor, so they run under the lock that Unit::Execute
 * takes for a command. Setters leave instructions in the device's script, the fault list or the
 * hold, and these have to be in place before the command they are meant for is sent. Getters
 * return copies, which stay as they were while further commands run.
 */
#include "scanner/scanner.h"

#include "scanner/device/wire.h"
#include "scanner/unit.h"

namespace rig::sim {
namespace {

using State = Unit::State;

template <class Member, class Value>
void SetInScript(Unit& unit, Member Device::Script::*member, Value value) {
    unit.With([&](State& state) { state.device.script.*member = std::move(value); });
}

template <class Member>
Member FromHistory(Unit& unit, Member Device::History::*member) {
    return unit.With([&](State& state) { return state.device.history.*member; });
}

template <class Member>
Member FromState(Unit& unit, Member State::*member) {
    // The lambda returns by value, so the copy is made before With gives up the lock.
    return unit.With([&](State& state) { return state.*member; });
}

void AddFault(Unit& unit, Unit::Fault fault) {
    unit.With([&](State& state) { state.faults.push_back(std::move(fault)); });
}

}  // namespace

Scanner::Scanner(const Model& model, Transport transport, Address address)
    : m_unit(std::make_shared<Unit>(model, transport, address)) {
    Attach(m_unit);
}

Scanner::~Scanner() {
    Detach(m_unit);
    // The hold is cleared before Release. In the other order, a command arriving between the two
    // could be caught with nobody left to let it go. Release then wakes a command that is already
    // waiting.
    Hold(nullptr);
    Release();
}

void Scanner::Load(int sheets) {
    m_unit->With([&](State& state) { state.device.Load(sheets); });
}

int Scanner::SheetsLeft() const {
    return m_unit->With([](State& state) { return state.device.SheetsLeft(); });
}

void Scanner::LimitImage(int width, int length) {
    SetInScript(*m_unit, &Device::Script::imageLimit, std::pair(width, length));
}

void Scanner::ReusePages() { SetInScript(*m_unit, &Device::Script::reusePages, true); }
void Scanner::SetWarnings(const Warnings& warnings) {
    SetInScript(*m_unit, &Device::Script::warnings, warnings);
}
void Scanner::KeepHistory(bool keep) { SetInScript(*m_unit, &Device::Script::keepHistory, keep); }

void Scanner::SetResult(SideId id, const SideResult& result) {
    m_unit->With([&](State& state) { state.device.script.results[{id.sheet, id.side}] = result; });
}

void Scanner::SetIccProfile(Side side, Bytes profile) {
    m_unit->With([&](State& state) { state.device.script.iccProfiles[Index(side)] = std::move(profile); });
}

void Scanner::RaiseAt(int sheet, Sense condition, Side side, int times) {
    m_unit->With([&](State& state) {
        state.device.script.conditions.push_back({{sheet, side}, condition, times});
    });
}

void Scanner::ClearCondition() {
    m_unit->With([](State& state) { state.device.ClearCondition(); });
}

void Scanner::Fail(Matcher matcher, Sense sense, int times) {
    AddFault(*m_unit, {std::move(matcher), times, Reply{{}, Outcome::CheckCondition, sense}});
}

void Scanner::FailWithoutSense(Matcher matcher, Outcome outcome, int times) {
    AddFault(*m_unit, {std::move(matcher), times, Reply{{}, outcome}});
}

// A 96-byte reply cut to 36 gains a residue of 60, on top of any residue the device reported. A
// reply that is short enough already stays as it is, but the match still uses up one of the times,
// because TakeFault counts before the edit runs.
void Scanner::Shorten(Matcher matcher, std::size_t length, int times) {
    const auto shorten = [length](const Exchange&, Reply& reply) {
        if (reply.data.size() <= length) return;
        reply.outcome = Outcome::CheckCondition;
        reply.sense.incorrectLength = true;
        reply.sense.residue += static_cast<std::uint32_t>(reply.data.size() - length);
        reply.data.resize(length);
    };
    Rewrite(std::move(matcher), shorten, times);
}

void Scanner::Corrupt(Matcher matcher, std::size_t offset, std::uint8_t value, int times) {
    const auto corrupt = [=](const Exchange&, Reply& reply) {
        if (offset < reply.data.size()) reply.data[offset] = value;
    };
    Rewrite(std::move(matcher), corrupt, times);
}

// The fault carries no failure, so the device carries the command out first and the edit then
// works on its reply. The edit must not be empty, because CarryOut calls it whenever there is no
// failure.
void Scanner::Rewrite(Matcher matcher, std::function<void(const Exchange&, Reply&)> edit, int times) {
    AddFault(*m_unit, {std::move(matcher), times, std::nullopt, std::move(edit)});
}

void Scanner::RefuseBoardPackets(std::uint8_t status, int times) {
    // Two calls mean two locks, and a command may run between them. The status goes in first, so
    // that the new count never meets an old status.
    SetInScript(*m_unit, &Device::Script::boardRefusal, status);
    SetInScript(*m_unit, &Device::Script::boardRefusalsLeft, times);
}

void Scanner::ClearFaults() {
    m_unit->With([](State& state) {
        state.faults.clear();
        state.device.script.conditions.clear();
        state.device.script.boardRefusalsLeft = 0;
    });
}

void Scanner::Hold(Matcher matcher) {
    m_unit->With([&](State& state) { state.hold = std::move(matcher); });
}

bool Scanner::WaitUntilHeld(std::chrono::milliseconds limit) {
    return m_unit->WaitFor(limit, [](const State& state) { return state.holding; });
}

void Scanner::Release() {
    m_unit->With([](State& state) {
        // WaitIfHeld has already cleared the matcher that stopped a command, so one found here
        // while a command is held was set for a later command and stays. With nothing held,
        // Release cancels the hold instead.
        if (!state.holding) state.hold = nullptr;
        state.holding = false;
        ++state.releases;
    });
}

void Scanner::OnSide(std::function<void(SideId)> hook) {
    m_unit->With([&](State& state) { state.onSide = std::move(hook); });
}

void Scanner::OnCommand(std::function<void(const Exchange&)> hook) {
    m_unit->With([&](State& state) { state.onCommand = std::move(hook); });
}

std::vector<Exchange> Scanner::Log() const { return FromState(*m_unit, &State::log); }

std::vector<Exchange> Scanner::Log(const Matcher& matcher) const {
    std::vector<Exchange> log = Log();
    // The matcher sees finished exchanges here, outcome included. For a fault or a hold it sees
    // only the number, the command bytes and the data sent.
    std::erase_if(log, [&](const Exchange& exchange) { return !matcher(exchange); });
    return log;
}

void Scanner::ClearLog() {
    m_unit->With([](State& state) { state.log.clear(); });
}

bool Scanner::WaitForSides(int count, std::chrono::milliseconds limit) {
    // Compares with the running total: after 4 sides, a call with 4 returns at once, and waiting
    // for two more takes 6.
    return m_unit->WaitFor(limit, [&](const State& state) { return state.device.history.sides >= count; });
}

PageFormat Scanner::Format(Side side) const {
    return m_unit->With([&](State& state) { return state.device.Format(side); });
}

std::size_t Scanner::CommandCount() const { return FromState(*m_unit, &State::commands); }
TransportCounts Scanner::Counts() const { return FromState(*m_unit, &State::counts); }
std::vector<std::string> Scanner::Violations() const { return FromState(*m_unit, &State::violations); }
std::vector<DeliveredSide> Scanner::Delivered() const {
    return FromHistory(*m_unit, &Device::History::delivered);
}
int Scanner::SidesDelivered() const { return FromHistory(*m_unit, &Device::History::sides); }
std::vector<Imprint> Scanner::Imprints() const { return FromHistory(*m_unit, &Device::History::imprints); }
BoardValues Scanner::Board() const { return FromHistory(*m_unit, &Device::History::board); }
int Scanner::BufferReleases() const { return FromHistory(*m_unit, &Device::History::bufferReleases); }

}  // namespace rig::sim
