// The settings command's handlers of thresholds and geometry.
#include <cmath>

#include "board/commands/set_setting.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

// The bytes of GetBrightnessContrast.
constexpr std::size_t kWindowBrightness = 0;
constexpr std::size_t kWindowContrast = 1;

// By "AdvancedThreshold_Performance", from 1.
constexpr std::uint32_t kPerformanceBytes[] = {0x00, 0x40, 0x80, 0xC0, 0xFF};
constexpr std::uint32_t kDefaultPerformanceByte = 0x80;

constexpr std::uint32_t kFullSize = 100;  // of "scan_zoom_percent"

struct Rotation {
    std::uint32_t angle;  // the value of a "DriverLevelRotate" key
    std::uint32_t code;
    Capability needs;
};

constexpr Rotation kRotations[] = {
    {1, 3, Capability::QuarterTurnRotation},
    {2, 2, Capability::HalfTurnRotation},
    {4, 1, Capability::HardwareRotation},
};
constexpr BitField kRotationCode = PacketBits(0, 4);

// Each step is rounded to single precision, which decides the halves.
std::uint32_t BoardAngle(std::uint32_t hundredths) {
    if (hundredths == board_angle::kNone) return hundredths;
    const double angle = static_cast<std::int32_t>(hundredths);
    const auto fraction = static_cast<float>(angle / board_angle::kHundredths);
    return static_cast<std::uint32_t>(std::lround(fraction * float{board_angle::kUnits}));
}

}  // namespace

bool CMD_SetSettngX::SetEdgeThreshold(Pair which, Value value, bool commit) {
    if (IsListedWithoutReset(feature::kBoardSettingsRecord1)) {
        return m_pExtended && m_pExtended->SetWindowContrast(value, commit);
    }
    return SetThreshold(m_records.edgeThreshold[which], kWindowContrast, value, commit);
}

bool CMD_SetSettngX::SetGlobalThreshold(Pair which, Value value, bool commit) {
    if (IsListedWithoutReset(feature::kBoardSettingsRecord3)) {
        return m_pExtended && m_pExtended->SetWindowBrightness(value, commit);
    }
    return SetThreshold(m_records.globalThreshold[which], kWindowBrightness, value, commit);
}

bool CMD_SetSettngX::SetThreshold(SettingRecord& record, std::size_t windowByte, Value value, bool commit) {
    if (Store(record, kWholeWord, value)) {
        m_owner.GetBrightnessContrast()[windowByte] = static_cast<std::uint8_t>(value);
    }
    return PutAndCommit(record, commit);
}

bool CMD_SetSettngX::SetPerformance(Pair which, Value value, bool commit) {
    const bool known = value >= 1 && value <= std::size(kPerformanceBytes);
    const bool capable = Has(Capability::AdvancedThreshold);
    m_bPending |= capable;
    return SetMirrored(capable, m_records.thresholdPerformance[which], kLowByte,
                       vendor_block::kThresholdPerformance,
                       known ? kPerformanceBytes[value - 1] : kDefaultPerformanceByte, commit);
}

// The record waits for the next setting that is sent.
bool CMD_SetSettngX::SetAdvancedClarity(Value value, bool /*commit*/) {
    return SetMirrored(Has(Capability::AdvancedThreshold), m_records.options, board_option::kAdvancedClarity,
                       vendor_block::kAdvancedClarity, value, false);
}

bool CMD_SetSettngX::SetIntelligentContrast(Value value, bool commit) {
    Store(m_records.options, board_option::kIntelligentContrast, value);
    if (m_pExtended) m_pExtended->SetIntelligentContrast(value, commit);
    return PutAndCommit(m_records.options, commit);
}

// The board leaves the brightness alone where the host makes the bitonal image.
bool CMD_SetSettngX::SetIntelligentBrightness(Value value, bool commit) {
    const QMDSpec& record = InstanceRecord();
    const Value multibit = UiBag().Dword(key::kMultibitImageRequired);
    const bool outputsBitonal = record.dwModeBitsPerSample == 1 && record.dwModeSamplesPerPixel == 1;
    const bool hostThresholds = outputsBitonal && (multibit || record.dwVuroMode != vuro_mode::kHardware);
    const bool multibitRescan =
        record.bRescan && (multibit == 2 || multibit == 3) && record.dwBitsPerSample == format_flag::kOneBit;

    Store(m_records.options, board_option::kIntelligentBrightness,
          hostThresholds || multibitRescan ? 0 : value);
    if (m_pExtended) m_pExtended->SetIntelligentBrightness(value, commit);
    return PutAndCommit(m_records.options, commit);
}

bool CMD_SetSettngX::SetAutoDeskew(Value value, bool commit) {
    // Deskew by content is the host's work.
    if (UiBag().Dword(key::kAutoDeskewContent)) value = 0;
    if (IsListed(feature::kBoardSettingsRecord9) && m_pExtended &&
        !m_pExtended->SetAutoDeskew(value, commit)) {
        return false;
    }

    const QMDSpec& record = InstanceRecord();
    const bool colour = record.dwModeBitsPerSample == 8 && record.dwModeSamplesPerPixel == 3;
    const bool nativeRawColour = colour && m_pExtended && m_owner.GetCompression() == compression::kNone;
    const bool deskew = value && !nativeRawColour;
    Store(m_records.options, board_option::kAutoDeskew, deskew);
    Store(m_records.options, board_option::kColorDeskew, deskew && colour && Has(Capability::AutoDeskew));
    if (m_pExtended) m_pExtended->SetDeskewContent(value, commit);
    return PutAndCommit(m_records.options, commit);
}

bool CMD_SetSettngX::SetRotateAngle(Value value, bool commit) {
    Store(m_records.rotateAngle, kWholeWord, BoardAngle(value));
    return PutAndCommit(m_records.rotateAngle, commit);
}

bool CMD_SetSettngX::SetFrontRotation(Value value, bool commit) {
    return SetRotation(m_records.frontRotation, vendor_block::kFrontRotation, value, commit);
}

bool CMD_SetSettngX::SetBackRotation(Value value, bool commit) {
    return SetRotation(m_records.backRotation, vendor_block::kBackRotation, value, commit);
}

bool CMD_SetSettngX::SetRotation(SettingRecord& record, BitField mirror, Value angle, bool commit) {
    m_bPending = true;
    return SetMirrored(true, record, kRotationCode, mirror, RotationCode(angle), commit);
}

CMD_SetSettngX::Value CMD_SetSettngX::RotationCode(Value angle) const {
    if (!m_pExtended || ScansRawColor()) return 0;
    if (ScansTrueColor(InstanceRecord()) && !Has(Capability::TrueColorRotation)) return 0;
    for (const Rotation& rotation : kRotations) {
        if (rotation.angle == angle && Has(rotation.needs)) return rotation.code;
    }
    return 0;
}

// The bit reaches the board with the next put of the options.
bool CMD_SetSettngX::SetDetectOrientation(Value value, bool /*commit*/) {
    QMDSpec& record = InstanceRecord();
    if (record.bBatchActive || record.bRescan) return true;

    const bool detects = Has(Capability::OrientationDetection);
    if (!detects && !Has(Capability::OrientationResult)) {
        Mirror(vendor_block::kOrientationResult, 0);
        return true;
    }

    if (m_pExtended)
        m_pExtended->CheckHwOrientation(SourceQMD::DpiFromFlag(record.dwScanDPI), record.bMultiCore);
    const Value on = !ScansBitonal(record) && record.bHwOrientation ? value : 0;
    record.bHwOrientationOn = on;
    Store(m_records.options, board_option::kOrientation, on);
    m_bPending = true;
    Mirror(detects ? vendor_block::kOrientationDetection : vendor_block::kOrientationResult, on);
    return true;
}

bool CMD_SetSettngX::SetZoomPercent(Value value, bool commit) {
    Store(m_records.options, board_option::kZoom, value > 0 && value < kFullSize);
    return PutAndCommit(m_records.options, commit);
}

bool CMD_SetSettngX::SetPageTooLong(Value value, bool commit) {
    Store(m_records.pageTooLong, kHighByte, kLowByte.Extract(value));
    return PutAndCommit(m_records.pageTooLong, commit);
}

bool CMD_SetSettngX::SetPageCountEnable(Value value, bool commit) {
    return !m_pExtended || m_pExtended->SetPageCountEnable(value, commit);
}

bool CMD_SetSettngX::SetRecord9Bit4(Value value, bool commit) {
    Store(m_records.options, board_option::kBit4, value);
    return PutAndCommit(m_records.options, commit);
}

}  // namespace zyv
