// CMD_GammaMappX: the gamma, contrast and brightness steps of the board's tone mapping.
#pragma once

#include "board/commands/board_command.h"

namespace zyv {

class CMD_GammaMappX : public CMD_BpZyvan {
public:
    explicit CMD_GammaMappX(BoardOwner& owner);

    int ApplySetting(const std::string& key, const BagValue& value) override;
    // Goes back to the defaults and sends them.
    void InitPacket();

private:
    struct Steps {
        std::uint8_t gamma = 0;
        std::uint8_t contrast = 0;
        std::uint8_t brightness = 0;
    };

    bool SetGrayscaleGammaStep(std::uint32_t value, bool commit) {
        return SetGammaStep(value, false, commit);
    }
    bool SetColorGammaStep(std::uint32_t value, bool commit) { return SetGammaStep(value, true, commit); }
    bool SetContrastStep(std::uint32_t value, bool commit);
    bool SetBrightnessStep(std::uint32_t value, bool commit);

    bool SetGammaStep(std::uint32_t value, bool colour, bool commit);
    bool NeedsClarityContrast() const;
    bool Commit(bool commit);

    Steps m_steps;
    bool m_bPending = false;
};

}  // namespace zyv
