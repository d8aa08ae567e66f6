#include "board/commands/rescan_image.h"

#include <array>

namespace zyv {

bool CMD_RescanImgX::Rescan(std::uint16_t imageNumber) {
    using namespace board_packet;
    constexpr std::uint8_t kLongFormSize = 13;

    const std::uint8_t length = imageNumber == kNoImageNumber ? kHeaderSize : kLongFormSize;
    std::array<std::uint8_t, kLongFormSize> packet{length, kMarker, kRescan};
    StoreLittle(packet, kHeaderSize, 2, imageNumber);
    return Transmit(ConstBytes(packet).first(length)) && ReadStatus();
}

}  // namespace zyv
