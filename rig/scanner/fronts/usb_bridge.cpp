// The USB bridge library, ZYVzefUSB.DLL.
#include <algorithm>

#include "scanner/bus.h"

namespace {

using namespace rig::sim;

constexpr std::uint32_t kDataIn = 1;
// One value stands for both cases, so a command without data also goes to the bus as
// Direction::Out.
constexpr std::uint32_t kDataOutOrNone = 2;

// A handle is the address of one of these.
struct Port {
    // Opening a unit twice gives the same handle, which stays valid until it has been closed
    // twice.
    int opens = 0;
    // Replaced after each command, also a successful one, and shared by all who opened the unit.
    bus::SenseData sense{};
};

// A fixed array, so handles keep their addresses and UnitOf can compute the unit from the
// position.
Port g_ports[32];

int UnitOf(const Port* port) { return static_cast<int>(port - g_ports); }

// Compares the handle with the known addresses and never dereferences it, so a stray pointer ends
// as a noted violation and null.
Port* OpenPort(void* handle) {
    for (Port& port : g_ports) {
        if (&port == handle && port.opens > 0) return &port;
    }
    bus::NoteViolation(Transport::Usb, "bridge call with a handle that is not open");
    return nullptr;
}

}  // namespace

extern "C" {

int ZYVUSB_GetNumUnits() { return bus::Count(Transport::Usb); }

void* ZYVUSB_OpenDevice(int unit) {
    if (unit < 0 || unit >= ZYVUSB_GetNumUnits() || unit >= std::ssize(g_ports)) return nullptr;
    bus::NoteUsbOpen(unit);
    ++g_ports[unit].opens;
    return &g_ports[unit];
}

int ZYVUSB_CloseDevice(void* handle) {
    Port* port = OpenPort(handle);
    if (!port) return 0;
    bus::NoteUsbClose(UnitOf(port));
    --port->opens;
    return 1;
}

int ZYVUSB_GetLastSenseInfo(void* handle, std::uint8_t* sense, std::uint32_t length) {
    const Port* port = OpenPort(handle);
    if (!port) return 0;
    std::copy_n(port->sense.begin(), std::min<std::size_t>(length, port->sense.size()), sense);
    return 1;
}

int ZYVUSB_DoSCSICommand(void* handle, const std::uint8_t* cdb, std::uint32_t cdbLength, void* buffer,
                         std::uint32_t length, std::uint32_t direction) {
    Port* port = OpenPort(handle);
    if (!port) return 0;
    const bus::Command command{{cdb, cdbLength},
                               {static_cast<std::uint8_t*>(buffer), buffer ? length : 0},
                               direction == kDataIn          ? bus::Direction::In
                               : direction == kDataOutOrNone ? bus::Direction::Out
                                                             : bus::Direction::None};
    const auto completion =
        bus::Execute(Transport::Usb, {UnitOf(port), 0}, command).value_or(bus::Completion{Outcome::TimedOut});
    port->sense = completion.sense;
    return completion.outcome == Outcome::Good;
}

}  // extern "C"
