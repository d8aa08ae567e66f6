// How the three fronts reach the attached scanners.
#pragma once

#include "scanner/scanner.h"

namespace rig::sim::bus {

enum class Direction { In, Out, None };

struct Command {
    ByteView cdb;
    std::span<std::uint8_t> data;
    Direction direction = Direction::None;
};

using SenseData = std::array<std::uint8_t, 18>;

struct Completion {
    Outcome outcome = Outcome::Good;
    SenseData sense{};  // all zero without a check condition
};

// A bridge unit goes by the address {unit number, 0}, and a SCSI adapter exists up to the highest in use.
int Count(Transport transport);

// Nothing when no scanner is there.
std::optional<Completion> Execute(Transport transport, Address address, const Command& command);

void NoteUsbOpen(int unit);
void NoteUsbClose(int unit);
void NoteRescan(int adapter);
void NoteTimeout(Address address, std::uint32_t timeout);

// A request that a front could not pass on. Every scanner of the transport lists it.
void NoteViolation(Transport transport, const char* what);

}  // namespace rig::sim::bus
