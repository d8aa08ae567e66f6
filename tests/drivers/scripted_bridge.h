// The USB bridge's entry points in a record, answering as a test says and noting every call.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/record.h"

namespace zyv {

// Fills the bridge entry points of a record with captureless lambdas, which reach their object
// through one static pointer, so the object built last answers for them. A test sets the public
// fields before it acts. Opening, closing, sense requests and commands then append to one log,
// which the test empties with TakeCalls; asking for the unit count leaves no trace.
class ScriptedBridge {
public:
    explicit ScriptedBridge(QMDSpec& record) {
        s_bridge = this;
        record.pfnUsbGetNumUnits = [] { return s_bridge->units; };
        record.pfnUsbOpenDevice = [](int unit) -> UsbUnitHandle {
            s_bridge->m_calls.push_back("open " + std::to_string(unit));
            return s_bridge->opens ? &s_handles[unit] : nullptr;
        };
        record.pfnUsbCloseDevice = [](UsbUnitHandle unit) { return Note("close", unit); };
        record.pfnUsbGetLastSenseInfo = [](UsbUnitHandle unit, std::uint8_t* area, std::uint32_t length) {
            // Copies the scripted sense whole and ignores the length. An empty one leaves the
            // caller's area untouched.
            std::ranges::copy(s_bridge->sense, area);
            return Note("sense of " + std::to_string(length), unit);
        };
        record.pfnUsbDoSCSICommand = [](UsbUnitHandle unit, const std::uint8_t*, std::uint32_t, void*,
                                        std::uint32_t, std::uint32_t direction) -> int {
            return Note("direction " + std::to_string(direction), unit) && s_bridge->succeeds;
        };
    }

    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

    int units = 2;
    bool opens = true;
    bool succeeds = true;
    std::vector<std::uint8_t> sense;

private:
    static int Note(const std::string& call, UsbUnitHandle unit) {
        // A handle is an address in s_handles, so its distance from the start is the unit number:
        // &s_handles[1] is logged as 1.
        s_bridge->m_calls.push_back(call + " " + std::to_string(static_cast<char*>(unit) - s_handles));
        return 1;
    }

    static inline ScriptedBridge* s_bridge = nullptr;
    static inline char s_handles[kMaxUsbUnits];
    std::vector<std::string> m_calls;
};

}  // namespace zyv
