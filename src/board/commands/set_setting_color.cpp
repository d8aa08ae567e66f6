// The settings command's handlers of colour detection, colour cleanup and the master image.
#include "board/commands/set_setting.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

// The bits of the colour record.
constexpr BitField kSaturationOn = PacketBits(0);
constexpr BitField kSnapToWhite = PacketBits(1);
constexpr BitField kBackgroundCode = PacketBits(2, 2);

// The values of "ZyvScsi.Color.Selection.Choice", and one that only a rescan asks for.
namespace selection {
constexpr std::uint32_t kDefault = 1;
constexpr std::uint32_t kChoice2 = 2;
constexpr std::uint32_t kChoice3 = 3;
constexpr std::uint32_t kMasterImage = 0xFFFFFFFF;
}  // namespace selection

std::uint32_t SelectionCode(std::uint32_t choice) {
    switch (choice) {
        case selection::kChoice2: return 3;
        case selection::kChoice3: return 2;
        case selection::kMasterImage: return 1;
        default: return 0;
    }
}

std::uint32_t BackgroundCode(std::uint32_t background) {
    switch (background) {
        case 2: return 2;
        case 3: return 1;
        default: return 3;
    }
}

// Neither switching nor colour suppression works on the flatbed, or on a page that the host thresholds.
bool AllowsColorDetection(const QMDSpec& record) {
    return !UsesFlatbed(record) && (record.bRescan || !record.bMultibitForBitonal);
}

bool NeedsMasterImage(const QMDSpec& record, bool required) {
    return record.bRescan &&
           ((record.bReprocessMode && required) || record.bMultibitForBitonal ||
            record.bMultibitForBitonal2 || (record.bMultiCore && record.dwVuroMode != vuro_mode::kHardware) ||
            record.bMultibitOutput);
}

std::uint32_t ColorRescanSelection(const QMDSpec& record, host::Bag settings) {
    const bool multibit =
        (!record.bMultibitForBitonal && record.bMultibitForBitonal2) || record.bMultibitOutput;
    if (record.bReprocessMode || !multibit) return selection::kChoice2;

    const bool switching =
        settings.Dword(key::kColorBitonalSwitchingCapable) && settings.Dword(key::kColorBitonalSwitching);
    return switching ? settings.Dword(key::kColorSelectionChoice, selection::kDefault) : selection::kDefault;
}

std::uint32_t MonochromeRescanSelection(const QMDSpec& record, host::Bag settings) {
    if (record.bMultibitForBitonal || record.bReprocessMode) return selection::kMasterImage;

    const bool outputsBitonal =
        settings.Dword(key::kOutputImageColorFormat, output_format::kBitonal) == output_format::kBitonal;
    const bool multibit = record.bMultibitForBitonal2 || (record.bMultibitOutput && outputsBitonal);
    return multibit ? selection::kChoice3 : selection::kMasterImage;
}

}  // namespace

bool CMD_SetSettngX::SetBitonalSwitching(Value value, bool commit) {
    QMDSpec& record = InstanceRecord();
    const host::Bag settings = UiBag();
    if (!AllowsColorDetection(record) || settings.Dword(key::kMultibitImageRequired) ||
        settings.Dword(key::kTogglePatchEnable)) {
        value = 0;
    }

    if (Has(Capability::BitonalSwitching)) {
        if (Store(m_records.options, board_option::kBitonalSwitching, value)) {
            record.dwOutBitsPerSample = 8;
            record.dwOutSamplesPerPixel = 3;
        }
        Mirror(vendor_block::kBitonalSwitching, value);
    }
    return PutAndCommit(m_records.options, commit);
}

bool CMD_SetSettngX::SetSmallColorObjectDetect(Value value, bool commit) {
    return SetMirrored(Has(Capability::BitonalSwitching), m_records.options, board_option::kSmallColorObjects,
                       vendor_block::kSmallColorObjectDetect, value, commit);
}

bool CMD_SetSettngX::SetColorDetect(Pair which, Value value, bool commit) {
    return SetMirrored(Has(Capability::BitonalSwitching), m_records.colorDetection[which], kLowByte,
                       vendor_block::kColorDetectAggressiveness, value, commit);
}

bool CMD_SetSettngX::SetSmallObject(Pair which, Value value, bool commit) {
    return SetMirrored(Has(Capability::BitonalSwitching), m_records.colorDetection[which], kHighByte,
                       vendor_block::kSmallObjectAggressiveness, value, commit);
}

bool CMD_SetSettngX::SetColorSelectionChoice(Value value, bool commit) {
    return SetMirrored(Has(Capability::BitonalSwitching) || Has(Capability::MasterImage), m_records.options,
                       board_option::kColorSelection, vendor_block::kColorSelection, SelectionCode(value),
                       commit);
}

bool CMD_SetSettngX::SetColorSaturation(Value value, bool commit) {
    const bool capable = Has(Capability::ColorSaturation);
    m_bPending |= capable;
    return SetMirrored(capable, m_records.color, kSaturationOn, vendor_block::kColorSaturation, value,
                       commit);
}

bool CMD_SetSettngX::SetSaturation(Pair which, Value value, bool commit) {
    return SetMirrored(Has(Capability::ColorSaturation), m_records.saturation[which], kLowByte,
                       vendor_block::kSaturationAggressiveness, value, commit);
}

bool CMD_SetSettngX::SetColorBackground(Value value, bool commit) {
    return SetMirrored(Has(Capability::ColorSaturation), m_records.color, kBackgroundCode,
                       vendor_block::kColorBackground, BackgroundCode(value), commit);
}

bool CMD_SetSettngX::SetSnapToWhite(Value value, bool commit) {
    return SetMirrored(Has(Capability::ColorSaturation), m_records.color, kSnapToWhite,
                       vendor_block::kSnapToWhite, value, commit);
}

bool CMD_SetSettngX::SetDropBackgroundColor(Value value, bool /*commit*/) {
    if (Has(Capability::ColorSuppression)) {
        Mirror(vendor_block::kDropBackgroundColor, AllowsColorDetection(InstanceRecord()) ? value : 0);
    }
    return true;
}

bool CMD_SetSettngX::SetMasterImageRequired(Value value, bool commit) {
    Mirror(vendor_block::kMasterImage, 0);
    if (!Has(Capability::MasterImage)) return PutAndCommit(m_records.options, commit);

    const QMDSpec& record = InstanceRecord();
    const bool needed = NeedsMasterImage(record, value != 0);
    // Not pending yet: the selection's packet goes out only for a selection that has changed.
    StoreCompared(m_records.options.value, board_option::kMasterImage, needed);
    if (needed && ScansTrueColor(record)) {
        SetColorSelectionChoice(ColorRescanSelection(record, UiBag()), true);
    } else if (needed) {
        const Value choice = MonochromeRescanSelection(record, UiBag());
        SetColorSelectionChoice(choice, true);
        Mirror(vendor_block::kMasterImage, choice == selection::kMasterImage);
    }

    m_bPending = true;
    Mirror(vendor_block::kMasterImageRequired, needed);
    return PutAndCommit(m_records.options, commit);
}

}  // namespace zyv
