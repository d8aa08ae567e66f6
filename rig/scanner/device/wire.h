// The codes of the command sets, and numbers as they travel.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "scanner/page.h"

namespace rig::sim {

namespace op {
constexpr std::uint8_t kInquiry = 0x12;
constexpr std::uint8_t kModeSelect = 0x15;
constexpr std::uint8_t kScan = 0x1B;
constexpr std::uint8_t kReceiveDiagnostic = 0x1C;
constexpr std::uint8_t kSendDiagnostic = 0x1D;
constexpr std::uint8_t kSetWindow = 0x24;
constexpr std::uint8_t kRead = 0x28;
constexpr std::uint8_t kSend = 0x2A;
constexpr std::uint8_t kObjectPosition = 0x31;
constexpr std::uint8_t kEndorser = 0xC1;
constexpr std::uint8_t kHardwareStatus = 0xC2;
constexpr std::uint8_t kService = 0xDD;
}  // namespace op

// Of READ and SEND.
namespace data_type {
constexpr std::uint8_t kImage = 0x00;
constexpr std::uint8_t kScanResult = 0x01;
constexpr std::uint8_t kBoardReply = 0x70;
constexpr std::uint8_t kPixelSize = 0x80;    // when read
constexpr std::uint8_t kBoardPacket = 0x80;  // when sent
constexpr std::uint8_t kGamma = 0x83;
constexpr std::uint8_t kEndorserFormat = 0x90;
constexpr std::uint8_t kFirmware = 0xA2;
constexpr std::uint8_t kStatus = 0xA4;
constexpr std::uint8_t kRecord = 0xAE;
constexpr std::uint8_t kIccProfile = 0xAF;
constexpr std::uint8_t kImprinter = 0xEC;
constexpr std::uint8_t kImprinterText = 0xED;
}  // namespace data_type

namespace window_id {
constexpr std::uint8_t kFront = 0x00;
constexpr std::uint8_t kBack = 0x80;
constexpr std::uint8_t kSecond = 0x01;
}  // namespace window_id

constexpr std::uint8_t WindowId(Side side) {
    return side == Side::Back ? window_id::kBack : window_id::kFront;
}
constexpr Side SideOfWindow(std::uint8_t id) { return id & window_id::kBack ? Side::Back : Side::Front; }
constexpr std::size_t Index(Side side) { return static_cast<std::size_t>(side); }

// A number in a block.
struct Field {
    std::size_t offset;
    std::size_t size = 1;
};

// Bits of one byte in a block.
struct Flag {
    std::size_t offset;
    std::uint8_t mask;
};

inline std::uint32_t Get(ByteView block, Field field) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : block.subspan(field.offset, field.size)) value = value << 8 | byte;
    return value;
}

inline std::uint8_t Get(ByteView block, Flag flag) { return block[flag.offset] & flag.mask; }

inline void PutLowFirst(std::span<std::uint8_t> block, Field field, std::size_t value) {
    for (std::uint8_t& byte : block.subspan(field.offset, field.size)) {
        byte = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

inline void Put(std::span<std::uint8_t> block, Field field, std::size_t value) {
    PutLowFirst(block, field, value);
    std::ranges::reverse(block.subspan(field.offset, field.size));
}

inline void Put(std::span<std::uint8_t> block, Flag flag, bool on) {
    if (on) block[flag.offset] |= flag.mask;
}

// Cuts the text to the field; what the text leaves free keeps its bytes.
inline void PutText(std::span<std::uint8_t> block, Field field, std::string_view text) {
    std::ranges::copy(text.substr(0, field.size), block.subspan(field.offset).begin());
}

inline std::string TextOf(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

// Bytes 2 to 8 of the command block of READ and SEND; SET WINDOW has its length in the same place.
namespace transfer_cdb {
constexpr Field kDataType{2};
constexpr Field kQualifier{4, 2};
constexpr Field kQualifierHigh{4};
constexpr Field kQualifierLow{5};
constexpr Field kLength{6, 3};
}  // namespace transfer_cdb

}  // namespace rig::sim
