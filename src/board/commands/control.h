// CMD_ZyvanCntlX: the board's control byte, with automatic crop and the quality-control stop mode.
#pragma once

#include "board/commands/board_command.h"

namespace zyv {

class CMD_ZyvanCntlX : public CMD_BpZyvan {
public:
    explicit CMD_ZyvanCntlX(BoardOwner& owner);

    int ApplySetting(const std::string& key, const BagValue& value) override;
    // Goes back to the defaults and sends them.
    void InitPacket();
    bool IsCropRequested();

private:
    bool SetCropEnable(std::uint32_t value, bool commit);
    bool SetCropCapable(std::uint32_t value, bool commit);
    bool SetQcStopMode(std::uint32_t mode, bool commit);

    std::uint32_t CropValue(std::uint32_t value) const;
    bool TellScanner(std::uint32_t crop, bool commit);
    bool Commit(bool commit);

    std::uint8_t m_control = 0;
    bool m_bPending = false;
};

}  // namespace zyv
