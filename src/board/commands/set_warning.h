// CMD_SetWarninX: the limits of brightness and contrast beyond which the board traps a page.
#pragma once

#include "board/commands/record_command.h"

namespace zyv {

class CMD_SetWarninX : public RecordCommand {
public:
    explicit CMD_SetWarninX(BoardOwner& owner);

    int ApplySetting(const std::string& key, const BagValue& value) override;
    // Goes back to the defaults and sends them.
    void InitPacket();

private:
    struct Records {
        SettingRecord contrastLower{5};
        SettingRecord contrastUpper{6};
        SettingRecord brightnessLower{7};
        SettingRecord brightnessUpper{8};
        SettingRecord record11{11};
    };

    bool SetContrastLowerDelta(std::uint32_t delta, bool commit);
    bool SetContrastUpperDelta(std::uint32_t delta, bool commit);
    bool SetBrightnessLowerDelta(std::uint32_t delta, bool commit);
    bool SetBrightnessUpperDelta(std::uint32_t delta, bool commit);
    bool SetContrastLowTrap(std::uint32_t on, bool commit);
    bool SetBrightnessLowTrap(std::uint32_t on, bool commit);
    bool SetRecord(SettingRecord& record, std::uint32_t value, bool commit);

    Records m_records;
};

}  // namespace zyv
