// CMD_RescanImgX: asks the board to deliver an image again.
#pragma once

#include "board/commands/board_command.h"

namespace zyv {

class CMD_RescanImgX : public CMD_BpZyvan {
public:
    // Gives the packet's short form, which names no image.
    static constexpr std::uint16_t kNoImageNumber = 0xFFFF;

    using CMD_BpZyvan::CMD_BpZyvan;

    // True when the board confirmed the request.
    bool Rescan(std::uint16_t imageNumber);
};

}  // namespace zyv
