// Switching between colour and bitonal scanning on a patch sheet.
#pragma once

#include <cstdint>

#include "platform/host/bag.h"

namespace zyv {

// Holds the toggle patch settings of one scanner between a load from a host::Bag and a save back
// into one. Load fills the members, part of them through two private helpers that share a
// SettingReader, and Save is const, so saving leaves the object as it was. In between, callers
// read and change the members through accessors that return plain references. Nothing here checks
// a value or notes that it changed, so ranges and dependencies between settings are the caller's
// concern. The forward declaration is enough because SettingReader is only passed by reference.
class SettingReader;

// What OutputColorFormat holds.
namespace output_color_format {
// The codes start at 1, so the initial 0 of m_nOutputColorFormat matches none of them until
// something sets it.
constexpr int kColor = 1;
constexpr int kGrayscale = 2;
constexpr int kBitonal = 3;
}  // namespace output_color_format

class TogglePatchProperties {
public:
    // The int result is marked nodiscard here and on Save, so a caller that drops it gets a
    // compiler warning.
    [[nodiscard]] int Load(host::Bag bag);
    [[nodiscard]] int Save(host::Bag bag) const;

    // This and the accessors below return references into the object: an assignment through one
    // takes effect at once, and the reference must not outlive the object.
    bool& TogglePatchCapable() { return m_bTogglePatchCapable; }
    bool& TogglePatchEnable() { return m_bTogglePatchEnable; }
    bool& ColorBitonalSwitching() { return m_bColorBitonalSwitching; }
    bool& DeletePatchImages() { return m_bDeletePatchImages; }
    bool& DualWindowAcdEnable() { return m_bDualWindowAcdEnable; }
    bool& DualWindowAcdCapable() { return m_bDualWindowAcdCapable; }
    bool& BothSides() { return m_bBothSides; }
    bool& StartBitonal() { return m_bStartBitonal; }
    std::int32_t& LutContrast() { return m_nLutContrast; }
    std::int32_t& LutBrightness() { return m_nLutBrightness; }
    std::int32_t& LutGamma() { return m_nLutGamma; }
    bool& AutoBrightness() { return m_bAutoBrightness; }
    std::int32_t& EdgeThreshold() { return m_nEdgeThreshold; }
    std::int32_t& BitonalResolutions() { return m_nBitonalResolutions; }
    std::int32_t& GlobalThreshold() { return m_nGlobalThreshold; }
    std::int32_t& BitonalGamma() { return m_nBitonalGamma; }
    std::int32_t& BitonalDpi() { return m_nBitonalDpi; }
    bool& BitonalAutoBrightness() { return m_bBitonalAutoBrightness; }
    bool& AlarmCapable() { return m_bAlarmCapable; }
    bool& IndependentlyCapable() { return m_bIndependentlyCapable; }
    bool& HostProductPresent() { return m_bHostProductPresent; }
    std::int32_t& OutputColorFormat() { return m_nOutputColorFormat; }
    bool& Alarm() { return m_bAlarm; }

    // Whether the scanner's family has these options.
    bool m_bEnabled = false;

private:
    void LoadBitonalSettings(SettingReader& reader);
    void LoadLookUpTable(SettingReader& reader);

    bool m_bTogglePatchCapable = false;
    bool m_bDeletePatchImages = false;
    bool m_bTogglePatchEnable = false;
    bool m_bHostProductPresent = false;
    // The only flag that starts out true.
    bool m_bBothSides = true;
    bool m_bStartBitonal = false;
    bool m_bColorBitonalSwitching = false;
    bool m_bAlarmCapable = false;
    bool m_bAlarm = false;
    bool m_bDualWindowAcdCapable = false;
    bool m_bDualWindowAcdEnable = false;
    bool m_bIndependentlyCapable = false;
    // These initial values stand until Load or a caller replaces them; contrast, brightness and
    // the thresholds start at 50, the gammas at 0.
    std::int32_t m_nLutContrast = 50;
    std::int32_t m_nLutBrightness = 50;
    std::int32_t m_nLutGamma = 0;
    bool m_bAutoBrightness = false;
    std::int32_t m_nEdgeThreshold = 50;
    std::int32_t m_nGlobalThreshold = 50;
    std::int32_t m_nBitonalGamma = 0;
    std::int32_t m_nBitonalDpi = 200;
    bool m_bBitonalAutoBrightness = false;
    std::int32_t m_nOutputColorFormat = 0;
    std::int32_t m_nBitonalResolutions = 0;
};

}  // namespace zyv
