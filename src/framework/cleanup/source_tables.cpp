// SourceREXQMD: filling the setting tables, and offering them to the driver.
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

constexpr FixedValue kDeskewAndCrop[] = {{key::kAutoDeskew, 1}, {key::kAutoCrop, 1}};
constexpr FixedValue kNoDeskewOrCrop[] = {{key::kAutoDeskew, 0}, {key::kAutoCrop, 0}};
// Turning the automatic brightness off goes with setting gamma, brightness and contrast to the
// neutral level.
constexpr FixedValue kNeutralTone[] = {
    {key::kIntelligentBrightnessEnabled, 0},
    {key::kGrayscaleLutGamma, kNeutralLevel},
    {key::kGrayscaleLutBrightness, kNeutralLevel},
    {key::kGrayscaleLutContrast, kNeutralLevel},
};
constexpr FixedValue kNoEnhancement[] = {
    {key::kIntelligentContrastEnabled, 0}, {key::kColorSaturation, 0}, {key::kColorBitonalSwitching, 0},
    {key::kPolarRotateAngle, 0},           {key::kRotateAngle, 0},
};

// Asks for the image as it was scanned, so that the host can clean it up itself.
void Neutralize(BoundSettingTable& table) {
    table.Override(kNeutralTone);
    table.Override(kNoEnhancement);
}

// Only a negative result counts as failure here, so a positive status from opening the bag still
// loads the table; LoadTableFromUiBag stops at any nonzero status.
int LoadFromPageBag(BoundSettingTable& table, const QMDSpec& record) {
    host::Bag page;
    if (const int result = HostBag(record).OpenCurrentBag(page); result < 0) return result;
    return table.Load(page);
}

enum class Walk { Lenient, Strict };

// Offers the entries to the driver in table order, each only after its validator returned kOk.
// kNotAvailableNow skips the entry in both walks; kNotHandled, from validator or driver, skips it
// in the lenient walk and ends the strict one with kSettingNotApplied. Other errors end both.
// Nothing is undone on a stop: if the third entry fails, the first two have already been offered.
int Apply(SourceREXQMD& source, BoundSettingTable& table, Walk walk) {
    for (BoundSetting& entry : table.Entries()) {
        const SettingEntry& definition = *entry.definition;
        int result = definition.validator(source, entry);
        if (result == status::kOk)
            result = source.SetAttribute(definition.key, entry.value, definition.attribute);

        if (result == status::kNotHandled) {
            if (walk == Walk::Strict) return status::kSettingNotApplied;
        } else if (result != status::kOk && result != status::kNotAvailableNow) {
            return result;
        }
    }
    return status::kOk;
}

}  // namespace

// With this default in place a lenient walk passes over the settings, while a strict walk fails at
// the first one whose validator returns kOk.
int SourceREXQMD::SetAttribute(const std::string&, BagValue, const std::string&) {
    return status::kNotHandled;
}

int SourceREXQMD::GetAttribute(const std::string&, BagValue*, const std::string&) {
    return status::kNotHandled;
}

int SourceREXQMD::LoadTableFromUiBag() {
    host::Bag settings;
    if (const int result = HostBag(*m_lpQMDSpec).OpenUserSettings(settings)) return result;
    return m_settings.Load(settings);
}

int SourceREXQMD::LoadPageBagTable1() { return LoadFromPageBag(m_fullCleanup, *m_lpQMDSpec); }

int SourceREXQMD::LoadPageBagTable2() { return LoadFromPageBag(m_cleanupB, *m_lpQMDSpec); }

// Bitonal output gets deskew and crop on plus neutral tone. Colour or gray output gets them on
// only in the mode where software follows crop and deskew, and off otherwise; its tone settings
// are not overridden. Enhancement is switched off in all of these cases.
void SourceREXQMD::LoadModeTable1(std::uint32_t outputFormat) {
    const bool bitonal = outputFormat == output_format::kBitonal;
    const bool cropsFirst = bitonal || m_lpQMDSpec->dwVuroMode == vuro_mode::kSoftwareAfterCropDeskew;
    m_settings.Override(cropsFirst ? kDeskewAndCrop : kNoDeskewOrCrop);
    m_settings.Override(kNoEnhancement);
    if (bitonal) m_settings.Override(kNeutralTone);
}

void SourceREXQMD::LoadModeTable2() { Neutralize(m_settings); }

// Differs from LoadModeTable4 only in forcing deskew and crop off; there both keep the values the
// table already holds.
void SourceREXQMD::LoadModeTable3() {
    m_fullCleanup.Override(kNoDeskewOrCrop);
    Neutralize(m_fullCleanup);
}

void SourceREXQMD::LoadModeTable4() { Neutralize(m_fullCleanup); }

int SourceREXQMD::ApplySettingTable() { return Apply(*this, m_settings, Walk::Lenient); }

int SourceREXQMD::ApplyCleanupTableA() { return Apply(*this, m_cleanupA, Walk::Lenient); }

int SourceREXQMD::ApplyFullCleanupTable() { return Apply(*this, m_fullCleanup, Walk::Strict); }

int SourceREXQMD::ApplyCleanupTableB() { return Apply(*this, m_cleanupB, Walk::Strict); }

}  // namespace zyv
