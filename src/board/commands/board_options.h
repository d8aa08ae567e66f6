// CMD_BoardOptsX: asks the board for its options. An answer is the proof that there is a board.
#pragma once

#include <array>

#include "board/commands/board_command.h"

namespace zyv {

class CMD_BoardOptsX : public CMD_BpZyvan {
public:
    using CMD_BpZyvan::CMD_BpZyvan;

    bool Query();
    // Of the last reply. What the bits mean is the board's business.
    bool GetOptionBit(unsigned bit) const;

private:
    bool ReadReply();

    std::array<std::uint8_t, 64> m_reply{};
};

}  // namespace zyv
