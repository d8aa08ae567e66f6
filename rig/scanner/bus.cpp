/*
 * Keeps the list of attached scanners and finds the ones that a request is meant for. Attach and
 * Detach change the list; the functions in bus pick units by transport, and where needed by
 * address, then run a command or note an event in the unit's state. An address without a scanner
 * changes nothing.
 */
#include "scanner/bus.h"

#include <algorithm>

#include "scanner/unit.h"

namespace rig::sim {
namespace {

using Units = std::vector<std::shared_ptr<Unit>>;

std::mutex g_mutex;
Units g_units;

// Hands out copies of the pointers, so the mutex is free again while a unit works, and a unit
// detached meanwhile stays alive.
Units UnitsOn(Transport transport) {
    const std::lock_guard lock(g_mutex);
    Units units;
    std::ranges::copy_if(g_units, std::back_inserter(units),
                         [&](const auto& unit) { return unit->transport == transport; });
    return units;
}

std::shared_ptr<Unit> UnitAt(Transport transport, Address address) {
    int number = 0;
    for (const auto& unit : UnitsOn(transport)) {
        // USB units are numbered from 0 in the order they were attached, so detaching the first
        // turns {1, 0} into {0, 0}. The others go by their own address.
        if (address == (transport == Transport::Usb ? Address{number++, 0} : unit->address)) return unit;
    }
    return nullptr;
}

void CountUsb(int number, int TransportCounts::*count) {
    if (const auto unit = UnitAt(Transport::Usb, {number, 0})) {
        unit->With([&](Unit::State& state) { ++(state.counts.*count); });
    }
}

}  // namespace

void Attach(std::shared_ptr<Unit> unit) {
    const std::lock_guard lock(g_mutex);
    g_units.push_back(std::move(unit));
}

void Detach(const std::shared_ptr<Unit>& unit) {
    const std::lock_guard lock(g_mutex);
    std::erase(g_units, unit);
}

namespace bus {

int Count(Transport transport) {
    int count = 0;
    for (const auto& unit : UnitsOn(transport)) {
        // For adapters this is the highest number plus one: units on adapters 0 and 2 give 3, and
        // no units give 0.
        count = transport == Transport::Usb ? count + 1 : std::max(count, unit->address.adapter + 1);
    }
    return count;
}

std::optional<Completion> Execute(Transport transport, Address address, const Command& command) {
    const auto unit = UnitAt(transport, address);
    if (!unit) return std::nullopt;
    try {
        return unit->Execute(command);
    } catch (const std::bad_alloc&) {
        // Running out of memory reaches the caller as a command that timed out, not as an
        // exception.
        return Completion{Outcome::TimedOut};
    }
}

void NoteUsbOpen(int unit) { CountUsb(unit, &TransportCounts::usbOpens); }
void NoteUsbClose(int unit) { CountUsb(unit, &TransportCounts::usbCloses); }

void NoteRescan(int adapter) {
    for (const auto& unit : UnitsOn(Transport::Aspi)) {
        if (unit->address.adapter == adapter)
            unit->With([](Unit::State& state) { ++state.counts.busRescans; });
    }
}

void NoteTimeout(Address address, std::uint32_t timeout) {
    if (const auto unit = UnitAt(Transport::Aspi, address)) {
        unit->With([&](Unit::State& state) { state.counts.aspiTimeout = timeout; });
    }
}

void NoteViolation(Transport transport, const char* what) {
    for (const auto& unit : UnitsOn(transport)) {
        unit->With([&](Unit::State& state) { state.violations.emplace_back(what); });
    }
}

}  // namespace bus
}  // namespace rig::sim
