// The board's packets and replies: what all of them share.
#pragma once

#include "drivers/byte_order.h"

namespace zyv {

// The data types of SEND and READ.
namespace board_data {
constexpr std::uint8_t kReply = 0x70;
constexpr std::uint8_t kPacket = 0x80;
}  // namespace board_data

// A packet opens with its total length, kMarker and a command id.
namespace board_packet {
constexpr std::uint8_t kHeaderSize = 3;
constexpr std::uint8_t kMarker = 0xA0;

constexpr std::uint8_t kControl = 1;
constexpr std::uint8_t kOptionsQuery = 2;
constexpr std::uint8_t kGammaMapping = 6;
constexpr std::uint8_t kRescan = 7;
constexpr std::uint8_t kSettings = 11;
constexpr std::uint8_t kWarnings = 13;
}  // namespace board_packet

// Replies are told apart by their byte kKindAt.
namespace board_reply {
constexpr std::uint8_t kHeaderSize = 3;
constexpr std::uint8_t kMarker = 0xA1;
constexpr std::size_t kKindAt = 2;

constexpr std::uint8_t kAccepted = 0;
constexpr std::uint8_t kOptions = 1;
constexpr std::uint8_t kScanComplete = 3;
}  // namespace board_reply

// The board counts kUnits where the host counts kHundredths of a degree.
namespace board_angle {
constexpr int kUnits = 4095;
constexpr int kHundredths = 4500;
constexpr std::uint32_t kNone = 0x8000;  // none measured, or none given
}  // namespace board_angle

// Whether the bytes that came confirm a packet.
constexpr bool IsGoodBoardReply(ConstBytes reply) {
    using namespace board_reply;
    return reply.size() >= kHeaderSize && reply[0] == kHeaderSize && reply[1] == kMarker &&
           reply[kKindAt] == kAccepted;
}

}  // namespace zyv
