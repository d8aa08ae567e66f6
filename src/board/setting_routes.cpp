/*
 * Ties each setting key to the command that takes it, with one table per receiver. RouteSettings
 * turns the tables into a single multimap, which SettingDispatch searches by the setting's full
 * key. A value goes to its receivers in the order in which the tables were added, until one does
 * not take it. A key in none of the tables is answered as not handled, so a new setting needs a
 * row here even if it also belongs to a group.
 */
#include "board/setting_routes.h"

#include <span>

#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

// The clip keys carry the side as their attribute, so front and back are separate keys with a
// value each. The two driver-level angles stand in kSettingKeys too and thus have two receivers.
constexpr AttributeKey kPostProcessKeys[] = {
    key::kPolarRotateAngle,
    {key::kClipEnable, attribute::kFrontSide},
    {key::kClipTop, attribute::kFrontSide},
    {key::kClipLeft, attribute::kFrontSide},
    {key::kClipWidth, attribute::kFrontSide},
    {key::kClipHeight, attribute::kFrontSide},
    {key::kClipEnable, attribute::kBackSide},
    {key::kClipTop, attribute::kBackSide},
    {key::kClipLeft, attribute::kBackSide},
    {key::kClipWidth, attribute::kBackSide},
    {key::kClipHeight, attribute::kBackSide},
    key::kDriverLevelRotateFrontAngle,
    key::kDriverLevelRotateBackAngle,
};

// The auto-deskew switch and the rotation angle belong to the Deskew group, whose third member,
// the polar angle, goes to the post-processing. They reach this command only after all three were
// set, and the rotation angle is then board_angle::kNone.
constexpr AttributeKey kSettingKeys[] = {
    key::kAutoDeskew,
    key::kIntelligentBrightnessEnabled,
    key::kIntelligentContrastEnabled,
    key::kGlobalThreshold,
    key::kEdgeThreshold,
    key::kPageTooLong,
    key::kScanZoomPercent,
    key::kRotateAngle,
    key::kColorBitonalSwitching,
    key::kPageCountEnable,
    key::kDetectOrientationEnable,
    key::kCBinarizeDoAdvClarityBool,
    key::kAdvancedThresholdPerformance,
    key::kMasterImageRequired,
    key::kSmallColorObjDetect,
    key::kColorDetectionAggressiveness,
    key::kSmallColorObjDetAggressiveness,
    key::kColorSelectionChoice,
    key::kColorSaturation,
    key::kColorBackground,
    key::kColorSaturationAggressiveness,
    key::kColorSnapToWhite,
    key::kDriverLevelRotateFrontAngle,
    key::kDriverLevelRotateBackAngle,
    key::kColorDetectDropBgColorForBitonalFg,
};

// Neither key is in a group, so both are passed on as soon as they are set.
constexpr AttributeKey kControlKeys[] = {
    key::kAutoCrop,
    key::kQcStopMode,
};

// The grayscale brightness and contrast are held until both have come, and arrive neutral at one
// bit per sample. The gamma keys and the colour levels pass at once.
constexpr AttributeKey kGammaMappingKeys[] = {
    key::kGrayscaleLutGamma,    key::kColorLutGamma,      key::kGrayscaleLutBrightness,
    key::kGrayscaleLutContrast, key::kColorLutBrightness, key::kColorLutContrast,
};

// A lower and an upper delta share one name, and only the attribute tells them apart.
constexpr AttributeKey kWarningKeys[] = {
    {key::kContrastBaselineBrightness, attribute::kTrapLowerDelta},
    {key::kContrastBaselineBrightness, attribute::kTrapUpperDelta},
    {key::kContrastBaselineContrast, attribute::kTrapLowerDelta},
    {key::kContrastBaselineContrast, attribute::kTrapUpperDelta},
    key::kTrapContrastLowEnable,
    key::kTrapBrightnessLowEnable,
};

// The digit count stands here twice, and is offered twice.
constexpr AttributeKey kNativeKeys[] = {
    key::kEaEndorseEnable,
    key::kEaPageIndexDigitCount,
    key::kEaPageIndexStartValue,
    key::kEaPageIndexEnable,
    key::kEaPageIndexIncValue,
    key::kEaPageIndexDigitCount,
    key::kEaTextOffsetTop,
    key::kEaTextOffsetLeftPrint,
    key::kEaCharRotation,
    key::kEaFormatStringType,
    key::kEaFormatString,
    key::kEaCharSize,
    key::kEaCharSpacing,
    key::kScannerColorDropoutFrontBaseColor,
    key::kScannerColorDropoutBackBaseColor,
    key::kJpegEnable,
    key::kJpegQualityRank,
    key::kJpegQualityCustomValue,
    key::kJpegYuvCustomValue,
    key::kStapleDetectionEnable,
    key::kMoireRemovalEnable,
    key::kVerifyCountEnable,
    key::kPageCountValue,
    key::kScannerSpeedSelection,
    key::kMultifeedAction,
    key::kReduceBleedthroughEnable,
    key::kErrorRecoveryEnable,
    key::kMultifeedSensors,
    key::kMultifeedUltrasonicEnable,
    key::kMultifeedLengthEnable,
    key::kMultifeedLeftSensorEnable,
    key::kMultifeedCenterSensorEnable,
    key::kMultifeedRightSensorEnable,
    key::kMultifeedLeftZoneEnable,
    key::kMultifeedCenterZoneEnable,
    key::kMultifeedRightZoneEnable,
    key::kMultifeedLeftzoneTop,
    key::kMultifeedLeftzoneBottom,
    key::kMultifeedCenterzoneTop,
    key::kMultifeedCenterzoneBottom,
    key::kMultifeedRightzoneTop,
    key::kMultifeedRightzoneBottom,
    key::kMultifeedResolveAction,
    key::kMultifeedLeftSensorMinSize,
    key::kMultifeedCenterSensorMinSize,
    key::kMultifeedRightSensorMinSize,
    key::kMultifeedLeftSensorMinSizeEnable,
    key::kMultifeedCenterSensorMinSizeEnable,
    key::kMultifeedRightSensorMinSizeEnable,
    key::kEndorserSelection,
    key::kDocSetupHighSkewScanModeEnable,
    key::kDocSetupVeryLongDocEnable,
    key::kDocSetupNegativeInputImageEnable,
    key::kDocSetupRaggedEdgeIgnoreEnable,
    key::kDocSetupRaggedEdgeIgnoreSize,
    key::kCameraIccEnable,
    key::kCameraSrgbEnable,
    key::kCameraGammaEnable,
    key::kCameraGammaValue,
    "Zyvscsi.Imprinter.Reset.On.Patch.Enable",
    key::kEaPageIndexResetValue,
    key::kEaPageIndexResetPatchType,
    "Zyvscsi.Imprinter.Incr.On.Patch.Enable",
    key::kEaPageIndexIncPatchType,
    key::kImprinterPrintOnPatchEnable,
    key::kDarkBackgroundCropValue,
    key::kRecoverOopAtScannerEnable,
    key::kMultifeedLength,
    key::kMultifeedSensorSensitivity,
    key::kMultifeedLeftmostSensorEnable,
    key::kMultifeedLeftmostZoneEnable,
    key::kMultifeedLeftMostZoneTop,
    key::kMultifeedLeftMostZoneBottom,
    key::kMultifeedRightmostSensorEnable,
    key::kMultifeedRightmostZoneEnable,
    key::kMultifeedRightMostZoneTop,
    key::kMultifeedRightMostZoneBottom,
    key::kAdfElevatorHeight,
    key::kAdfTimeout,
    key::kSleepModeTimeout,
    key::kTogglePatchAlarm,
    key::kDualWindowAcdEnable,
    key::kTogglePatchDelete,
};

}  // namespace

// The commands must exist already, as each pointer is dereferenced here. The map does not own them
// and has to be emptied before they are replaced.
SettingRoutes RouteSettings(const Board& board) {
    SettingRoutes routes;
    const auto route = [&routes](std::span<const AttributeKey> keys, CMD_BpZyvan& receiver) {
        // A multimap puts an equal key behind those already there, so the calls below set the
        // order. The front rotation angle gets two routes: m_pPostProcess, then m_pcmdSetSetting.
        for (const AttributeKey& key : keys) routes.emplace(FullKey(key), &receiver);
    };
    // First, because the board gets a side's rotation angle only when the post-processing has taken it.
    route(kPostProcessKeys, *board.m_pPostProcess);
    route(kSettingKeys, *board.m_pcmdSetSetting);
    route(kControlKeys, *board.m_pcmdControl);
    route(kGammaMappingKeys, *board.m_pcmdGammaMapping);
    route(kWarningKeys, *board.m_pcmdSetWarning);
    // The JPEG rank is routed although it never goes out: SetAttribute turns away a key without a
    // route before its group could hold it.
    route(kNativeKeys, *board.m_pcmdSetNative);
    return routes;
}

}  // namespace zyv
