/*
 * Loads and saves how toggle patches switch between color and bitonal pages. Load reads the output
 * color format first, because both helpers choose their keys by it, and several values serve as
 * presets for the ones read after them. Save asks the store afresh whether toggle patches are
 * supported, then writes the settings and copies some of them to the user's preferences.
 */
#include "ui/models/toggle_patch_properties.h"

#include <tuple>

#include "platform/host/config.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"
#include "ui/models/setting_rows.h"

namespace zyv {
namespace {

// Load reads this key in either format, but into a different field: the bitonal one while the
// output is bitonal, the general one otherwise.
constexpr char kAutoBrightnessKey[] = "auto_brightness_selected";

struct LookUpTableKeys {
    int format;
    const char* brightness;
    const char* contrast;
    const char* gamma;
};

// Bitonal output has no entry, so LoadLookUpTable then reads nothing and leaves the three levels
// as they were.
constexpr LookUpTableKeys kLookUpTables[] = {
    {output_color_format::kColor, key::kColorLutBrightness, key::kColorLutContrast, key::kColorLutGamma},
    {output_color_format::kGrayscale, key::kGrayscaleLutBrightness, key::kGrayscaleLutContrast,
     key::kGrayscaleLutGamma},
};

}  // namespace

int TogglePatchProperties::Load(host::Bag bag) {
    SettingReader reader(bag);
    reader.Read({
        {key::kOutputImageColorFormat, &m_nOutputColorFormat},
        {key::kTogglePatchCapable, &m_bTogglePatchCapable},
        {key::kTogglePatchDelete, &m_bDeletePatchImages, 1},
        {key::kTogglePatchAlarmCapable, &m_bAlarmCapable},
        {key::kToggleIndependentlyCapable, &m_bIndependentlyCapable},
        {key::kTogglePatchAlarm, &m_bAlarm, 1},
        {key::kDualWindowAcdEnable, &m_bDualWindowAcdEnable},
        {key::kDualWindowAcdCapable, &m_bDualWindowAcdCapable},
        {key::kTogglePatchBitonalResolutions, &m_nBitonalResolutions},
        {key::kTogglePatchEnable, &m_bTogglePatchEnable},
    });
    // Read leniently so that a failure of this key gives its preset and does not stop the rows
    // that follow.
    reader.ReadLeniently({key::kColorBitonalSwitching, &m_bColorBitonalSwitching});
    reader.Read({
        {key::kTogglePatchBothSides, &m_bBothSides, 1},
        {key::kTogglePatchBitonalStart, &m_bStartBitonal, 1},
        {key::kGlobalThreshold, &m_nGlobalThreshold, 50},
        {key::kEdgeThreshold, &m_nEdgeThreshold, 50},
    });
    LoadBitonalSettings(reader);
    LoadLookUpTable(reader);
    reader.Read({{key::kZyvanRapidaPresent, &m_bHostProductPresent}});
    return reader.Status();
}

// While the output is bitonal, the host's own settings are those of the bitonal pages.
void TogglePatchProperties::LoadBitonalSettings(SettingReader& reader) {
    if (m_nOutputColorFormat == output_color_format::kBitonal) {
        reader.Read({
            {key::kGrayscaleLutGamma, &m_nBitonalGamma, kNeutralLevel},
            {kAutoBrightnessKey, &m_bBitonalAutoBrightness},
        });
    } else {
        reader.Read({
            {key::kTogglePatchBitonalGamma, &m_nBitonalGamma, kNeutralLevel},
            {kAutoBrightnessKey, &m_bAutoBrightness},
        });
        // Needs a Read of its own: a row copies its preset when the list is built, so in the list
        // above it would take the value m_bAutoBrightness had before that read.
        reader.Read({{key::kTogglePatchBitonalAutoBrightness, &m_bBitonalAutoBrightness, m_bAutoBrightness}});
    }
    // The bitonal resolution falls back on the destination's, and that on 200. With 300 stored for
    // the destination and no bitonal value, the result is 300.
    const std::int32_t dpi = reader.Number(key::kDestinationVerticalDpi, 200);
    reader.Read({{key::kTogglePatchBitonalDpi, &m_nBitonalDpi, dpi}});
}

void TogglePatchProperties::LoadLookUpTable(SettingReader& reader) {
    for (const LookUpTableKeys& table : kLookUpTables) {
        if (table.format != m_nOutputColorFormat) continue;
        // Three separate reads, because each level is the preset of the next and must be in its
        // field before the next row is built. With only a brightness of 60 stored, contrast and
        // gamma become 60 too; with nothing stored, all three are 1.
        reader.Read({{table.brightness, &m_nLutBrightness, 1}});
        reader.Read({{table.contrast, &m_nLutContrast, m_nLutBrightness}});
        reader.Read({{table.gamma, &m_nLutGamma, m_nLutContrast}});
    }
}

int TogglePatchProperties::Save(host::Bag bag) const {
    const host::ConfigPath preferences = host::ConfigPath::UserPreferences();
    SettingWriter writer(bag);
    if (writer.Failed()) return writer.Status();
    std::uint32_t capable = 0;
    // Reads the store directly, so the result does not pass through the writer's status, and the
    // model's own m_bTogglePatchCapable plays no part.
    const int result = writer.Store().Read(key::kTogglePatchCapable, capable);
    // Without the capability neither the store nor the preferences are written, and the caller
    // gets the status of this read.
    if (capable == 0) return result;

    // Copies a value only while the writer has not failed. The result of the copy is dropped on
    // purpose, so a preference that cannot be written does not change what Save returns.
    const auto copyForUser = [&](const char* name, std::int32_t value) {
        if (!writer.Failed()) std::ignore = preferences.Write(name, value);
    };
    writer.Write({
        {key::kTogglePatchEnable, m_bTogglePatchEnable},
        {key::kTogglePatchDelete, m_bDeletePatchImages},
        {key::kDualWindowAcdEnable, m_bDualWindowAcdEnable},
        {key::kTogglePatchAlarm, m_bAlarm},
    });
    // Each copy comes after the write of the same setting, so a preference is not updated for a
    // value the store refused. If the write for both sides fails next, this copy stands and the
    // later ones are skipped.
    copyForUser(preference::kTogglePatchEnable, m_bTogglePatchEnable);
    writer.Write({{key::kTogglePatchBothSides, m_bBothSides}});
    copyForUser(preference::kTogglePatchBothSides, m_bBothSides);
    writer.Write({{key::kTogglePatchBitonalStart, m_bStartBitonal}});
    copyForUser(preference::kTogglePatchBitonalStart, m_bStartBitonal);
    writer.Write({{key::kTogglePatchBitonalDpi, m_nBitonalDpi}});
    copyForUser(preference::kTogglePatchBitonalDpi, m_nBitonalDpi);
    // These two go to the store alone, with no copy in the preferences.
    writer.Write({
        {key::kTogglePatchBitonalGamma, m_nBitonalGamma},
        {key::kTogglePatchBitonalAutoBrightness, m_bBitonalAutoBrightness},
    });
    return writer.Status();
}

}  // namespace zyv
