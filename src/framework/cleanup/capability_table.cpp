// What a source publishes at open: the identity of the device, and what it can do.
#include "framework/cleanup/table_definitions.h"
#include "framework/cleanup/table_rows.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

constexpr SettingRow kIdentity[] = {
    {key::kSystemConfigRexHardwareAvailable, 0},
    {key::kScannerName, ""},
    {key::kScanMake, ""},
    {key::kScanModel, ""},
    {key::kScannerFirmwareVersionStr, ""},
    {key::kMqzaFirmwareVersionStr, ""},
    {key::kZefInstalled, ""},
    {key::kSystemConfigRexHardwareDeskewCapable, 0},
    {key::kSystemConfigRexHardwareCropCapable, 0},
    {key::kColorBcgSliderCapable, 0},
    {key::kTarvoMasterImageCapable, 0},
    {key::kSourceHasCache, 1},
    {key::kScannerInuse, 1},
    {key::kEaEndorseCapable, 0},
    {key::kEaAnnotateSwCapable, 0},
    {key::kLongPaperCapable, 0},
};

constexpr SettingRow kEndorserLimits[] = {
    {key::kEaFormatStringCapable, 0},    {key::kEaFormatStringMax, 0},
    {key::kEaTextOffsetUnits, 1},        {key::kEaTextOffsetTopMax, 0},
    {key::kEaTextOffsetLeftMax, 0},      {key::kEaCharRotationCapable, 1},
    {key::kEaPageIndexCapable, 0},       {key::kEaPageIndexPatchCapable, 0},
    {key::kEaPageIndexMinDigits, 0},     {key::kEaPageIndexMaxDigits, 0},
    {key::kEaPageIndexMaxStartValue, 0}, {key::kEaPageIndexMaxStepSize, 0},
    {"EA.doc.index.capable", 0},         {"EA.doc.index.patch.capable", 0},
    {"EA.doc.index.max.digits", 0},      {"EA.doc.index.max.start.value", 0},
    {"EA.doc.index.max.step.size", 0},
};

constexpr SettingRow kFeatures[] = {
    {key::kEaCharMaxSizeCode, 0},
    {key::kEaCharMaxSpacing, 0},
    {key::kScannerColorDropoutCapable, 0},
    {key::kJpegCapable, 0},
    {key::kJpegYuvCapable, 0},
    {key::kClipCapable, 0},
    {key::kDriverLevelRotateCapable, 0},
    {key::kDriverLevelHwRotateCapable, 0},
    {key::kScanDuplexCapable, 0},
    {key::kColorBitonalSwitchingCapable, 0},
    {key::kColorSaturationCapable, 0},
    {key::kDetectOrientationHwCapable, 0},
    {key::kColorSuppressionCapable, 0},
    {key::kHwAdvancedThresholdCapable, 0},
    {key::kHostBufferManagementCapable, 0},
    {key::kRescanCommandCapable, 0},
    {key::kTrapResolveCapable, 0},
    {key::kMultifeedTrapModeCapable, key::kMultifeedTrapModeCapable},
    {key::kMultipleSpeedsCapable, 0},
    {key::kMoireRemovalCapable, 0},
    {key::kStapleDetectionCapable, 0},
    {key::kVerifyCountCapable, 0},
    {key::kMultifeedCapsCapable, 0},
    {key::kDocumentMaxLengthCapable, 0},
    {key::kDocumentMaxLength, 0},
    {key::kTogglePatchCapable, 0},
    {key::kTogglePatchBitonalResolutions, 0},
    {key::kLengthMultifeedCapable, 0},
    {key::kMultifeedZonesCapable, 0},
    {key::kReduceBleedthroughCapable, 0},
    {key::kHorizontalOffsetCapable, 0},
    {key::kEndorserTypeCapable, 0},
    {key::kErrorRecoveryCapable, 0},
    {key::kDocSetupNegativeInputImageCapable, 0},
    {key::kDocSetupHighSkewFaultDetectCapable, 0},
    {key::kDocSetupHighSkewScanModeCapable, 0},
    {key::kDocSetupVeryLongDocCapable, 0},
    {key::kDocSetupRaggedEdgeIgnoreCapable, 0},
    {key::kDocSetupRaggedEdgeIgnoreSizeMin, 0},
    {key::kDocSetupRaggedEdgeIgnoreSizeMax, 255},
    {key::kCameraIccCapable, 0},
    {key::kCameraSrgbCapable, 0},
    {key::kCameraGammaCapable, 0},
    {key::kDarkBackgroundCropCapable, 0},
    {key::kImprinterPrintOnPatchCapable, 0},
    {key::kImprinterIncrOnPatchCapable, 0},
    {key::kImprinterResetOnPatchCapable, 0},
    {key::kVirtualImprintersCapable, 0},
    {key::kMultifeedSensorsCapable, 0},
    {key::kMultifeedSensorSensitivityCapable, 0},
    {key::kSleepModeTimeoutMaximumCapable, 0},
    {key::kTogglePatchAlarmCapable, 0},
    {key::kDualWindowAcdCapable, 0},
    {key::kAdfPaperTypeCapable, 0},
    {key::kAdfTimeoutCapable, 0},
    {key::kAdfElevatorMaximumCapable, 0},
    {key::kSleepModeCapable, 0},
    {key::kToggleIndependentlyCapable, 0},
};

}  // namespace

const SettingTable& CapabilityDefinitions() {
    static const SettingTable table =
        BuildTable({{kIdentity}, {kEndorserLimits, setting_flag::kOnRescan, kValueAndSides}, {kFeatures}});
    return table;
}

}  // namespace zyv
