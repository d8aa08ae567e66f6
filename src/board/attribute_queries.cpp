#include "board/attribute_queries.h"

#include "board/capability_answers.h"
#include "board/page_results.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

using namespace capability_answer;
using namespace page_result;

constexpr std::uint32_t kAllRightAngles = 0x0F;
constexpr std::uint32_t kLongestDocumentInches = 125;

struct Query {
    AttributeKey key;
    AttributeGetter getter;
};

constexpr Query kPageResults[] = {
    {key::kContrastDetectedBrightness, GetContrastDetectedBrightness},
    {key::kContrastDetectedContrast, GetContrastDetectedContrast},
    {key::kSkewAngleDetected, GetSkewAngleDetected},
    {key::kDocumentWidthDetected, GetDocumentWidthDetected},
    {key::kDocumentHeightDetected, GetDocumentHeightDetected},
    {key::kUpperLeftXDetected, GetUpperLeftXDetected},
    {key::kUpperLeftYDetected, GetUpperLeftYDetected},
    {key::kCropInfoAvailable, GetCropInfoAvailable},
    {key::kRotateCenter, GetRotateCenter},
    {key::kContrastCalculateSettings, GetContrastCalculateSettings},
    {key::kSkewDetectionComplete, GetSkewDetectionComplete},
    {key::kKorvelSkewDetectionCompleted, Always<0>},
    {key::kEaText, GetEndorserText},
    {key::kColorConfidence, GetColorConfidence},
    {key::kColorDetectedColor, GetColorDetectedColor},
    {key::kColorDetectBColor, GetColorDetectBColor},
    {key::kEaPageIndex, GetEAPageIndex},
    {key::kRotateAngle, Always<0>},
    {key::kPolarRotateAngle, Always<0>},
    {key::kSystemConfigRexHardwareDeskewEnable, GetSkewDetectionComplete},
    {key::kSystemConfigRexHardwareCropEnable, GetHardwareCropEnable},
    {key::kFoldedCornerDetected, GetFoldedCornerDetected},
    {key::kImageId, GetImageID},
    {key::kOutputImageColorFormat, GetOutputImageColorFormat},
    {key::kGrayscaleAutoBalanceNotComplete, GetGrayscaleAutoBalanceNotComplete},
    {key::kDeskewComplete, GetDeskewComplete},
    {key::kAutoCropComplete, GetAutoCropComplete},
    {key::kCSkewDetectPageAlreadyDeskewedAndCropped, GetPageAlreadyDeskewedAndCropped},
    {key::kPolarRotationComplete, Always<1>},
    {key::kTrapMultifeed, GetTrapMultifeed},
    {key::kHwRotationComplete, GetHWRotationComplete},
    {key::kHwAdvancedThresholdComplete, GetHWAdvancedThresholdComplete},
    {key::kColorBitonalSwitchingComplete, GetColorBitonalSwitchingComplete},
    {key::kColorSaturationComplete, GetColorSaturationComplete},
    {key::kDeleteImage, GetDeleteImage},
    {key::kPatchCodeDetected, GetPatchCodeDetected},
    {{key::kSkewAngleDetected, attribute::kStatus}, GetSkewAngleDetectedStatus},
    {{key::kDocumentWidthDetected, attribute::kStatus}, GetDetectionStatus},
    {{key::kDocumentHeightDetected, attribute::kStatus}, GetDetectionStatus},
    {{key::kUpperLeftXDetected, attribute::kStatus}, GetDetectionStatus},
    {{key::kUpperLeftYDetected, attribute::kStatus}, GetDetectionStatus},
    {{key::kFoldedCornerDetected, attribute::kStatus}, GetFoldedCornerDetectedStatus},
    {{key::kDetectOrientationHwComplete, attribute::kFrontSide}, GetDetectOrientationHWCompleteFront},
    {{key::kCameraIccProfileData, attribute::kFrontSide}, GetCameraICCProfileData},
    {{key::kDetectOrientationHwComplete, attribute::kBackSide}, GetDetectOrientationHWCompleteBack},
    {{key::kCameraIccProfileData, attribute::kBackSide}, GetCameraICCProfileData},
};

constexpr Query kCapabilities[] = {
    {key::kEaAnnotateSwCapable, GetEAAnnotateSwCapable},
    {key::kColorBitonalSwitchingCapable, GetColorBitonalSwitchingCapable},
    {key::kTarvoMasterImageCapable, GetTarvoMasterImageCapable},
    {key::kScannerFirmwareVersionStr, GetScannerFirmwareVersion},
    {key::kMqzaFirmwareVersionStr, GetMqzaFirmwareVersion},
    {key::kZefInstalled, GetZefInstalled},
    {key::kSourceHasCache, GetHardwareAvailable},
    {key::kSystemConfigRexHardwareAvailable, GetHardwareAvailable},
    {key::kScannerInuse, GetHardwareAvailable},
    {key::kScanMake, GetScanMake},
    {key::kScanModel, GetScanModel},
    {key::kScannerName, GetScannerName},
    {key::kTogglePatchBitonalResolutions, GetTogglePatchBitonalResolutions},
    {key::kHorizontalOffsetCapable, GetHorizontalOffsetCapable},
    {key::kEndorserTypeCapable, GetEndorserTypeCapable},

    {key::kSystemConfigRexHardwareDeskewCapable, Always<0>},
    {key::kSystemConfigRexHardwareCropCapable, Always<0>},
    {key::kClipCapable, Always<1>},
    {key::kDriverLevelRotateCapable, Always<kAllRightAngles>},
    {key::kDocumentMaxLength, Always<kLongestDocumentInches>},

    {key::kEaEndorseCapable, FromNative<&CMD_SetNativeX::IsEndorserCapable>},
    {key::kLongPaperCapable, FromNative<&CMD_SetNativeX::IsLongPaperCapable>},
    {key::kColorBcgSliderCapable, FromNative<&CMD_SetNativeX::IsColorBCGSliderCapable>},
    {key::kEaFormatStringCapable, FromNative<&CMD_SetNativeX::IsFormatStringCapable>},
    {key::kEaFormatStringMax, FromNative<&CMD_SetNativeX::GetFormatStringMax>},
    {key::kEaTextOffsetUnits, FromNative<&CMD_SetNativeX::GetTextOffsetUnits>},
    {key::kEaTextOffsetTopMax, FromNative<&CMD_SetNativeX::GetTextOffsetTopMax>},
    {key::kEaTextOffsetLeftMax, FromNative<&CMD_SetNativeX::GetTextOffsetLeftMax>},
    {key::kEaCharRotationCapable, FromNative<&CMD_SetNativeX::GetCharRotationCapability>},
    {key::kEaPageIndexCapable, FromNative<&CMD_SetNativeX::GetPageIndexCapability>},
    {key::kEaPageIndexPatchCapable, FromNative<&CMD_SetNativeX::GetPageIndexPatchCapability>},
    {key::kEaPageIndexMinDigits, FromNative<&CMD_SetNativeX::GetPageIndexMinDigits>},
    {key::kEaPageIndexMaxDigits, FromNative<&CMD_SetNativeX::GetPageIndexMaxDigits>},
    {key::kEaPageIndexMaxStartValue, FromNative<&CMD_SetNativeX::GetPageIndexMaxStart>},
    {key::kEaPageIndexMaxStepSize, FromNative<&CMD_SetNativeX::GetPageIndexMaxStep>},

    {key::kColorSaturationCapable, FromScanner<Capability::ColorSaturation>},
    {key::kDetectOrientationHwCapable, FromScanner<Capability::OrientationDetection>},
    {key::kHwAdvancedThresholdCapable, FromScanner<Capability::AdvancedThreshold>},
    {key::kColorSuppressionCapable, FromScanner<Capability::ColorSuppression>},
    {key::kEaCharMaxSizeCode, FromScanner<Capability::CharMaxSizeCode>},
    {key::kEaCharMaxSpacing, FromScanner<Capability::CharMaxSpacing>},
    {key::kDriverLevelHwRotateCapable, FromScanner<Capability::HardwareRotation>},
    {key::kScannerColorDropoutCapable, FromScanner<Capability::ColorDropout>},
    {key::kJpegCapable, FromScanner<Capability::Jpeg>},
    {key::kJpegYuvCapable, FromScanner<Capability::JpegYuv>},
    {key::kScanDuplexCapable, FromScanner<Capability::Duplex>},
    {key::kMultipleSpeedsCapable, FromScanner<Capability::MultipleSpeeds>},
    {key::kHostBufferManagementCapable, FromScanner<Capability::HostBufferManagement>},
    {key::kRescanCommandCapable, FromScanner<Capability::RescanCommand>},
    {key::kTrapResolveCapable, FromScanner<Capability::TrapResolve>},
    {key::kMultifeedTrapModeCapable, FromScanner<Capability::MultifeedTrapMode>},
    {key::kMoireRemovalCapable, FromScanner<Capability::MoireRemoval>},
    {key::kStapleDetectionCapable, FromScanner<Capability::StapleDetection>},
    {key::kVerifyCountCapable, FromScanner<Capability::VerifyCount>},
    {key::kMultifeedCapsCapable, FromScanner<Capability::MultifeedCaps>},
    {key::kDocumentMaxLengthCapable, FromScanner<Capability::MaxDocumentLength>},
    {key::kTogglePatchCapable, FromScanner<Capability::TogglePatch>},
    {key::kDarkBackgroundCropCapable, FromScanner<Capability::DarkBackgroundCrop>},
    {key::kImprinterPrintOnPatchCapable, FromScanner<Capability::PrintOnPatch>},
    {key::kImprinterIncrOnPatchCapable, FromScanner<Capability::IncrementOnPatch>},
    {key::kImprinterResetOnPatchCapable, FromScanner<Capability::ResetOnPatch>},
    {key::kReduceBleedthroughCapable, FromScanner<Capability::ReduceBleedthrough>},
    {key::kErrorRecoveryCapable, FromScanner<Capability::ErrorRecovery>},
    {key::kLengthMultifeedCapable, FromScanner<Capability::LengthMultifeed>},
    {key::kMultifeedZonesCapable, FromScanner<Capability::MultifeedZones>},
    {key::kVirtualImprintersCapable, FromScanner<Capability::VirtualImprinters>},
    {key::kMultifeedSensorsCapable, FromScanner<Capability::MultifeedSensors>},
    {key::kAdfElevatorMaximumCapable, FromScanner<Capability::AdfElevatorMaximum>},
    {key::kAdfPaperTypeCapable, FromScanner<Capability::AdfPaperType>},
    {key::kAdfTimeoutCapable, FromScanner<Capability::AdfTimeout>},
    {key::kSleepModeTimeoutMaximumCapable, FromScanner<Capability::SleepTimeoutMaximum>},
    {key::kMultifeedSensorSensitivityCapable, FromScanner<Capability::MultifeedSensitivity>},
    {key::kTogglePatchAlarmCapable, FromScanner<Capability::TogglePatchAlarm>},
    {key::kDualWindowAcdCapable, FromScanner<Capability::DualWindowColorDetection>},
    {key::kSleepModeCapable, FromScanner<Capability::SleepMode>},
    {key::kToggleIndependentlyCapable, FromScanner<Capability::ToggleIndependently>},
    {key::kDocSetupHighSkewFaultDetectCapable, FromScanner<Capability::HighSkewFaultDetect>},
    {key::kDocSetupHighSkewScanModeCapable, FromScanner<Capability::HighSkewScanMode>},
    {key::kDocSetupVeryLongDocCapable, FromScanner<Capability::VeryLongDocument>},
    {key::kDocSetupNegativeInputImageCapable, FromScanner<Capability::NegativeInputImage>},
    {key::kDocSetupRaggedEdgeIgnoreCapable, FromScanner<Capability::RaggedEdgeIgnore>},
    {key::kDocSetupRaggedEdgeIgnoreSizeMin, FromScanner<Capability::RaggedEdgeSizeMin>},
    {key::kDocSetupRaggedEdgeIgnoreSizeMax, FromScanner<Capability::RaggedEdgeSizeMax>},
    {key::kCameraIccCapable, FromScanner<Capability::CameraIcc>},
    {key::kCameraSrgbCapable, FromScanner<Capability::CameraSrgb>},
    {key::kCameraGammaCapable, FromScanner<Capability::CameraGamma>},
};

}  // namespace

AttributeQueries BuildAttributeQueryMap() {
    AttributeQueries queries;
    for (const Query& query : kPageResults) queries.emplace(FullKey(query.key), query.getter);
    for (const Query& query : kCapabilities) queries.emplace(FullKey(query.key), query.getter);
    return queries;
}

}  // namespace zyv
