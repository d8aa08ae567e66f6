// ZyvVybQZAPostProcess: clips and rotates a page on the host where the scanner does not do so itself. It
// takes settings like the board's commands, but sends nothing.
#pragma once

#include "board/commands/board_command.h"

namespace zyv {

class ZyvVybQZAPostProcess : public CMD_BpZyvan {
public:
    using CMD_BpZyvan::CMD_BpZyvan;

    // Once the scanner is open: from now on takes the settings of the functions that it lacks.
    void RegisterKeys();
    int ApplySetting(const std::string& key, const BagValue& value) override;

    // These answer false when the function is off or the scanner's, when there is no image, and when the
    // image operation fails.
    bool ApplyCrop(const ClipBox& box, host::ImageHandle image, bool colour, bool bitonal);
    bool ApplyPolarRotation(host::ImageHandle image);
    // Without `box`, the side's stored one.
    bool ApplySideClip(Side side, const ClipBox* box, host::ImageHandle image);
    bool ApplySideRotation(Side side, host::ImageHandle image);

private:
    struct SideSettings {
        std::uint32_t clipEnable = 0;
        ClipBox clip;
        std::uint32_t rotationCode = 0;
    };

    std::uint32_t* StoredValueOf(std::string_view key);
    // Null for a side that is neither.
    const SideSettings* SettingsOf(Side side) const {
        return side == Side::Front ? &m_front : side == Side::Back ? &m_back : nullptr;
    }
    bool ScannerCrops(bool colour) const;
    bool Clip(host::ImageHandle image, const ClipBox& box);
    bool Rotate(host::ImageHandle image, std::uint32_t degrees);

    bool m_bTakesRotation = false;
    bool m_bTakesClip = false;
    std::uint32_t m_dwPolarAngle = 0;  // in hundredths of a degree
    SideSettings m_front;
    SideSettings m_back;
};

}  // namespace zyv
