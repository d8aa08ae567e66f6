// The settings command's keys, its defaults and what its handlers share.
#include "board/commands/set_setting.h"

#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

constexpr std::uint32_t kDefaultThreshold = 127;

}  // namespace

CMD_SetSettngX::CMD_SetSettngX(BoardOwner& owner) : RecordCommand(owner, board_packet::kSettings) {
    InitPacket();
}

int CMD_SetSettngX::ApplySetting(const std::string& key, const BagValue& value) {
    using Self = CMD_SetSettngX;
    static constexpr Registration<Self> kHandlers[] = {
        {key::kAutoDeskew, &Self::SetAutoDeskew},
        {key::kIntelligentBrightnessEnabled, &Self::SetIntelligentBrightness},
        {key::kIntelligentContrastEnabled, &Self::SetIntelligentContrast},
        {key::kGlobalThreshold, &Self::SetGlobalThresholdA},
        {key::kGlobalThreshold, &Self::SetGlobalThresholdB},
        {key::kEdgeThreshold, &Self::SetEdgeThresholdA},
        {key::kEdgeThreshold, &Self::SetEdgeThresholdB},
        {key::kRotateAngle, &Self::SetRotateAngle},
        {key::kScanZoomPercent, &Self::SetZoomPercent},
        {key::kPageTooLong, &Self::SetPageTooLong},
        {key::kColorBitonalSwitching, &Self::SetBitonalSwitching},
        {key::kPageCountEnable, &Self::SetPageCountEnable},
        {key::kDetectOrientationEnable, &Self::SetDetectOrientation},
        {key::kCBinarizeDoAdvClarityBool, &Self::SetAdvancedClarity},
        {key::kAdvancedThresholdPerformance, &Self::SetThresholdPerformanceA},
        {key::kAdvancedThresholdPerformance, &Self::SetThresholdPerformanceB},
        {key::kColorDetectDropBgColorForBitonalFg, &Self::SetDropBackgroundColor},
        {key::kMasterImageRequired, &Self::SetMasterImageRequired},
        {key::kSmallColorObjDetect, &Self::SetSmallColorObjectDetect},
        {key::kColorDetectionAggressiveness, &Self::SetColorDetectAggressivenessA},
        {key::kColorDetectionAggressiveness, &Self::SetColorDetectAggressivenessB},
        {key::kSmallColorObjDetAggressiveness, &Self::SetSmallObjectAggressivenessA},
        {key::kSmallColorObjDetAggressiveness, &Self::SetSmallObjectAggressivenessB},
        {key::kColorSelectionChoice, &Self::SetColorSelectionChoice},
        {key::kColorSaturation, &Self::SetColorSaturation},
        {key::kColorBackground, &Self::SetColorBackground},
        {key::kColorSaturationAggressiveness, &Self::SetSaturationAggressivenessA},
        {key::kColorSaturationAggressiveness, &Self::SetSaturationAggressivenessB},
        {key::kColorSnapToWhite, &Self::SetSnapToWhite},
        {key::kDriverLevelRotateFrontAngle, &Self::SetFrontRotation},
        {key::kDriverLevelRotateBackAngle, &Self::SetBackRotation},
    };
    return RunHandlers(kHandlers, key, FeatureStatus::Reset, value.GetDword());
}

void CMD_SetSettngX::InitPacket() {
    m_records = {};
    ResetPacket();
    SetEdgeThresholdA(kDefaultThreshold, true);
    SetEdgeThresholdB(kDefaultThreshold, true);
    SetGlobalThresholdA(kDefaultThreshold, true);
    SetGlobalThresholdB(kDefaultThreshold, true);
    SetRotateAngle(board_angle::kNone, true);

    // The options go out even when all of them stay off.
    m_bPending = true;
    SetZoomPercent(0, false);
    SetAutoDeskew(1, false);
    SetIntelligentContrast(0, false);
    SetIntelligentBrightness(0, false);
    SetRecord9Bit4(0, true);
}

bool CMD_SetSettngX::SetImageId(std::uint16_t id, bool commit) {
    m_records.imageId.value = id;
    m_bPending = true;
    if (m_pExtended && Has(Capability::RescanCommand) && m_pExtended->SetImageId()) return true;
    return PutAndCommit(m_records.imageId, commit);
}

bool CMD_SetSettngX::SetRecord13(std::uint16_t ejectValue, bool commit) {
    m_records.eject.value = ejectValue;
    m_bPending = true;
    return PutAndCommit(m_records.eject, commit);
}

bool CMD_SetSettngX::Store(SettingRecord& record, BitField field, Value value) {
    const bool changed = StoreCompared(record.value, field, value);
    m_bPending |= changed;
    return changed;
}

void CMD_SetSettngX::Mirror(BitField field, Value value) {
    if (m_pExtended) m_pExtended->m_vendorBlock.Set(field, value);
}

bool CMD_SetSettngX::SetMirrored(bool capable, SettingRecord& record, BitField field, BitField mirror,
                                 Value value, bool commit) {
    if (capable) {
        Store(record, field, value);
        Mirror(mirror, value);
    }
    return PutAndCommit(record, commit);
}

}  // namespace zyv
