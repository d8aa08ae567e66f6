// The settings that a source offers to its driver: all of them at a start, the cleanup ones for a page.
#include "framework/cleanup/setting_validators.h"
#include "framework/cleanup/table_definitions.h"
#include "framework/cleanup/table_rows.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

constexpr SettingRow kBasicCleanup[] = {
    {key::kAutoDeskew, 0},
    {key::kAutoCrop, 0},
    {key::kIntelligentBrightnessEnabled, 0},
    {key::kIntelligentContrastEnabled, 0},
    {key::kGrayscaleLutGamma, 128},
    {key::kGrayscaleLutBrightness, 128},
    {key::kGrayscaleLutContrast, 128},
    {key::kColorBitonalSwitching, 0},
    {key::kPageCountEnable, 0},
    {key::kColorSaturation, 0},
    {key::kRotateAngle, 0},
    {key::kPolarRotateAngle, 0},
    {key::kMasterImageRequired, 0},
};

constexpr SettingRow kThresholdAndColor[] = {
    {key::kGlobalThreshold, 128},
    {key::kEdgeThreshold, 128},
    {key::kColorLutGamma, 128},
    {key::kColorLutBrightness, 128},
    {key::kColorLutContrast, 128},
    {key::kCBinarizeDoAdvClarityBool, 0},
    {key::kAdvancedThresholdPerformance, 3},
    {key::kDetectOrientationEnable, 0},
    {key::kSmallColorObjDetect, 0},
    {key::kColorDetectionAggressiveness, 128},
    {key::kSmallColorObjDetAggressiveness, 128},
    {key::kColorSelectionChoice, 1},
    {key::kColorBackground, 1},
    {key::kColorSaturationAggressiveness, 128},
    {key::kColorSnapToWhite, 0},
    {key::kColorDetectDropBgColorForBitonalFg, 0},
};

// The two custom defaults are the other way round than in kGeneral, on purpose.
constexpr SettingRow kPageJpeg[] = {
    {key::kJpegEnable, kJpegOn},
    {key::kJpegQualityRank, 0},
    {key::kJpegQualityCustomValue, 64},
    {key::kJpegYuvCustomValue, 65},
};

// The two rotation angles stand in kScanner as well, so the driver is offered each of them twice.
constexpr SettingRow kUnsaved[] = {
    {key::kQcStopMode, 1},
    {key::kScanZoomPercent, 100},
    {key::kDriverLevelRotateFrontAngle, 8},
    {key::kDriverLevelRotateBackAngle, 8},
    {key::kLongPaperEnable, 0},
};

constexpr SettingRow kGeneral[] = {
    {key::kPageTooLong, 0},
    {key::kEaAnnotateSwEnable, 0},
    {key::kEaEndorseEnable, 0},
    {key::kPaperTooLongPadding, 1200},
    {key::kPageDimensionRoundUp, 1},
    {key::kAdvancedPropertiesTabActivePage, 0},
    {key::kScannerColorDropoutFrontBaseColor, 0},
    {key::kScannerColorDropoutBackBaseColor, 0},
    {key::kJpegEnable, kJpegOn},
    {key::kJpegQualityRank, 0},
    {key::kJpegYuvCustomValue, 64},
    {key::kJpegQualityCustomValue, 65},
    {key::kClipDpiSetting, 200},
};

constexpr SettingRow kEndorser[] = {
    {key::kEaFormatString, ""},
    {key::kEaFormatStringType, 0},
    {key::kEaTextOffsetTop, 0},
    {key::kEaTextOffsetLeftPrint, 0},
    {key::kEaTextOffsetLeft, 0},
    {key::kEaTextOffsetUnits, 1},
    {key::kEaPrivateTextOffsetUnits, 0},
    {key::kEaCharSize, 1},
    {key::kEaCharSpacing, 1},
    {key::kEaCharRotation, 1},
    {key::kEaPageIndexEnable, 0},
    {key::kEaPageIndexDigitCount, 0},
    {key::kEaPageIndexStartValue, 1},
    {key::kEaPageIndexIncValue, 1},
    {key::kEaPageIndexIncPatchType, 0},
    {key::kEaPageIndexResetPatchType, 0},
    {key::kEaPageIndexResetValue, 0},
    {"EA.page.index.inc.on.page.value", 1},
    {"EA.doc.index.enable", 0},
    {"EA.doc.index.digit.count", 0},
    {"EA.doc.index.start.value", 1},
    {"EA.doc.index.inc.value", 1},
    {"EA.doc.index.inc.patch.type", 0},
    {"EA.doc.index.reset.patch.type", 0},
    {"EA.doc.index.reset.value", 0},
    {"EA.doc.index.inc.on.page.value", 1},
    {key::kImprinterPrintOnPatchEnable, 0},
};

constexpr SettingRow kClip[] = {
    {key::kClipEnable, 0}, {key::kClipUnit, 0},  {key::kClipTop, 0},
    {key::kClipLeft, 0},   {key::kClipWidth, 0}, {key::kClipHeight, 0},
};

constexpr SettingRow kScanner[] = {
    {key::kDriverLevelRotateFrontAngle, 8},
    {key::kDriverLevelRotateBackAngle, 8},
    {key::kStapleDetectionEnable, 0},
    {key::kReduceBleedthroughEnable, 0},
    {key::kErrorRecoveryEnable, 0},
    {key::kMoireRemovalEnable, 0},
    {key::kVerifyCountEnable, 0},
    {key::kPageCountValue, 1},
    {key::kScannerSpeedSelection, 0},
    {key::kMultifeedAction, 2},
    {key::kMultifeedLengthEnable, 0},
    {key::kMultifeedUltrasonicEnable, 0},
    {key::kMultifeedLeftSensorEnable, 1},
    {key::kMultifeedCenterSensorEnable, 1},
    {key::kMultifeedRightSensorEnable, 1},
    {key::kMultifeedLeftSensorMinSize, 1200},
    {key::kMultifeedCenterSensorMinSize, 1200},
    {key::kMultifeedRightSensorMinSize, 1200},
    {key::kMultifeedLeftSensorMinSizeEnable, 1},
    {key::kMultifeedCenterSensorMinSizeEnable, 1},
    {key::kMultifeedRightSensorMinSizeEnable, 1},
    {key::kEndorserSelection, 0},
    {key::kMultifeedLeftZoneEnable, 0},
    {key::kMultifeedCenterZoneEnable, 0},
    {key::kMultifeedRightZoneEnable, 0},
    {key::kMultifeedSensors, 3},
    {key::kMultifeedUnits, 0},
    {key::kMultifeedLeftzoneTop, 0},
    {key::kMultifeedLeftzoneLength, 0},
    {key::kMultifeedLeftzoneBottom, 0},
    {key::kMultifeedCenterzoneTop, 0},
    {key::kMultifeedCenterzoneLength, 0},
    {key::kMultifeedCenterzoneBottom, 0},
    {key::kMultifeedRightzoneTop, 0},
    {key::kMultifeedRightzoneLength, 0},
    {key::kMultifeedRightzoneBottom, 0},
    {key::kMultifeedResolveAction, 8},
    {key::kTogglePatchEnable, 0},
    {key::kTogglePatchBothSides, 1},
    {key::kTogglePatchBitonalStart, 1},
    {key::kTogglePatchBitonalDpi, 200},
    {key::kTogglePatchBitonalGamma, 128},
    {key::kTogglePatchBitonalAutoBrightness, 0},
    {key::kDocumentCurrentLength, 40},
    {key::kDarkBackgroundCropValue, 1},
    {key::kTogglePatchDelete, 1},
    {key::kRecoverOopAtScannerEnable, 0},
    {key::kMultifeedLength, 3000},
    {key::kMultifeedSensorSensitivity, 2},
    {key::kMultifeedLeftmostSensorEnable, 0},
    {key::kMultifeedLeftMostZoneTop, 0},
    {key::kMultifeedLeftMostZoneLength, 0},
    {key::kMultifeedLeftMostZoneBottom, 0},
    {key::kMultifeedLeftmostZoneEnable, 0},
    {key::kMultifeedRightmostSensorEnable, 0},
    {key::kMultifeedRightMostZoneTop, 0},
    {key::kMultifeedRightMostZoneLength, 0},
    {key::kMultifeedRightMostZoneBottom, 0},
    {key::kMultifeedRightmostZoneEnable, 0},
    {key::kAdfElevatorHeight, 750},
    {key::kAdfTimeout, 1},
    {key::kSleepModeTimeout, 15},
    {key::kTogglePatchAlarm, 1},
    {key::kDualWindowAcdEnable, 0},
    {key::kDocSetupHighSkewScanModeEnable, 0},
    {key::kDocSetupVeryLongDocEnable, 0},
    {key::kDocSetupNegativeInputImageEnable, 0},
    {key::kDocSetupRaggedEdgeIgnoreEnable, 0},
    {key::kDocSetupRaggedEdgeIgnoreSize, 0},
    {key::kCameraIccEnable, 0},
    {key::kCameraSrgbEnable, 0},
    {key::kCameraGammaEnable, 1},
    {key::kCameraGammaValue, 13},
};

constexpr ValidatorRow kValidators[] = {
    {key::kGrayscaleLutGamma, ValidateGrayLutGamma},    {key::kGrayscaleLutBrightness, ValidateGrayLutLevel},
    {key::kGrayscaleLutContrast, ValidateGrayLutLevel}, {key::kColorLutGamma, ValidateColorLutGamma},
    {key::kColorLutBrightness, ValidateColorLutLevel},  {key::kColorLutContrast, ValidateColorLutLevel},
};

}  // namespace

const SettingTable& ScanSettingDefinitions() {
    constexpr std::uint8_t kSaved = setting_flag::kPersistent | setting_flag::kOnRescan;
    static const SettingTable table = BuildTable({{kBasicCleanup},
                                                  {kThresholdAndColor},
                                                  {kUnsaved},
                                                  {kGeneral, kSaved},
                                                  {kEndorser, kSaved, kValueAndSides},
                                                  {kClip, kSaved, kSides},
                                                  {kScanner, kSaved}},
                                                 kValidators);
    return table;
}

const SettingTable& FullCleanupDefinitions() {
    static const SettingTable table =
        BuildTable({{kBasicCleanup}, {kThresholdAndColor}, {kPageJpeg}}, kValidators);
    return table;
}

const SettingTable& BasicCleanupDefinitions() {
    static const SettingTable table = BuildTable({{kBasicCleanup}}, kValidators);
    return table;
}

}  // namespace zyv
