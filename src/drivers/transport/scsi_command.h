// What every transport carries: a command, its data, and the sense bytes that explain a failure.
#pragma once

#include <array>

#include "drivers/byte_order.h"

namespace zyv {

constexpr std::size_t kMaxCdbLength = 16;

enum class Direction { In, Out, None };

struct DataPhase {
    Direction direction = Direction::None;
    std::uint8_t* buffer = nullptr;
    std::uint32_t length = 0;
};

inline DataPhase DataIn(Bytes buffer) {
    return {Direction::In, buffer.data(), static_cast<std::uint32_t>(buffer.size())};
}

// The transports' interfaces know no const, but they only read these bytes.
inline DataPhase DataOut(ConstBytes data) {
    return {Direction::Out, const_cast<std::uint8_t*>(data.data()), static_cast<std::uint32_t>(data.size())};
}

struct ScsiAddress {
    std::uint8_t adapter;
    std::uint8_t target;
    std::uint8_t lun;
};

struct SenseData {
    static constexpr std::size_t kSize = 64;

    std::array<std::uint8_t, kSize> bytes{};

    // What stands in when a command fails without sense of its own.
    static constexpr SenseData CommandTimeout() {
        SenseData sense;
        sense.bytes[kResponseCode] = kValid;
        sense.SetCondition(kHardwareError, 0xD0, 0x0D);
        return sense;
    }
    constexpr void SetUnitAttention() { SetCondition(kUnitAttention, 0, 0); }

    bool IsEmpty() const { return bytes == SenseData{}.bytes; }
    std::uint8_t Key() const { return bytes[kFlags] & kKeyMask; }
    std::uint8_t Asc() const { return bytes[kAsc]; }
    std::uint8_t Ascq() const { return bytes[kAscq]; }
    bool EndOfMedium() const { return bytes[kFlags] & kEndOfMedium; }
    // Valid, and with an incorrect length: Residue is then the number of bytes that did not come.
    bool IsShortTransfer() const {
        return (bytes[kResponseCode] & kValid) && (bytes[kFlags] & kIncorrectLength);
    }
    std::uint32_t Residue() const { return LoadBig(bytes, kInformation, 4); }

private:
    static constexpr std::size_t kResponseCode = 0, kFlags = 2, kInformation = 3, kAsc = 12, kAscq = 13;
    static constexpr std::uint8_t kValid = 0x80, kEndOfMedium = 0x40, kIncorrectLength = 0x20,
                                  kKeyMask = 0x0F;
    static constexpr std::uint8_t kHardwareError = 4, kUnitAttention = 6;

    constexpr void SetCondition(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq) {
        bytes[kFlags] = static_cast<std::uint8_t>((bytes[kFlags] & ~kKeyMask) | key);
        bytes[kAsc] = asc;
        bytes[kAscq] = ascq;
    }
};

}  // namespace zyv
