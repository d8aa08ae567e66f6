#include "board/commands/board_options.h"

#include "platform/os/clock.h"

namespace zyv {
namespace {

constexpr std::uint8_t kQuery[] = {4, board_packet::kMarker, board_packet::kOptionsQuery, 0x01};
constexpr int kTries = 3;
constexpr os::Milliseconds kPauseAfterFailure{50};
constexpr std::size_t kOptionBitsAt = 4;

}  // namespace

bool CMD_BoardOptsX::Query() {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (Transmit(kQuery)) return ReadReply();
        os::TheClock().Sleep(kPauseAfterFailure);
    }
    return false;
}

bool CMD_BoardOptsX::GetOptionBit(unsigned bit) const { return m_reply[kOptionBitsAt] >> bit & 1; }

bool CMD_BoardOptsX::ReadReply() {
    return ReadBoardReply(m_reply) && m_reply[board_reply::kKindAt] == board_reply::kOptions;
}

}  // namespace zyv
