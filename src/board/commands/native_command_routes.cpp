// CMD_SetNativeX: which handlers a setting reaches.
#include "board/commands/native_command.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

// A handler of the command, or an operation of the extended driver that gets the value as it is.
struct Route {
    using Handler = bool (CMD_SetNativeX::*)(const BagValue& value, bool commit);

    constexpr Route(const char* name, Handler own) : key(name), handler(own) {}
    constexpr Route(const char* name, ExtendedDriver::Setter native) : key(name), operation(native) {}

    AttributeKey key;
    Handler handler = nullptr;
    ExtendedDriver::Setter operation = nullptr;
};

}  // namespace

int CMD_SetNativeX::ApplySetting(const std::string& settingKey, const BagValue& value) {
    using Self = CMD_SetNativeX;
    using Scanner = ExtendedDriver;
    // The rows of one key run in this order.
    static constexpr Route kRoutes[] = {
        {key::kAutoCrop, &Self::ApplyAutoCrop},
        {key::kEaEndorseEnable, &Self::ApplyEndorseEnableA},
        {key::kEaEndorseEnable, &Self::ApplyEndorseEnableB},
        {key::kEndorserSelection, &Self::ApplyEndorserSelectionA},
        {key::kEndorserSelection, &Self::ApplyEndorserSelectionB},
        {key::kEaEndorseEnable, &Self::ApplyEndorserEnable},
        {key::kEaPageIndexDigitCount, &Self::ApplyPageIndexDigitCount},
        {key::kEaPageIndexStartValue, &Self::ApplyPageIndexStartValue},
        {key::kEaPageIndexEnable, &Self::ApplyPageIndexEnable},
        {key::kEaPageIndexIncValue, &Self::ApplyPageIndexIncValue},
        {key::kEaPageIndexDigitCount, &Self::ApplyPageIndexDigitWidth},
        {key::kEaTextOffsetTop, &Self::ApplyTextOffsetTop},
        {key::kEaTextOffsetLeftPrint, &Self::ApplyTextOffsetLeft},
        {key::kEaCharRotation, &Self::ApplyCharRotation},
        {key::kEaFormatStringType, &Self::ApplyFormatStringType},
        {key::kEaFormatString, &Self::ApplyFormatString},
        {key::kScannerColorDropoutFrontBaseColor, &Self::ApplyDropoutColorFront},
        {key::kScannerColorDropoutBackBaseColor, &Self::ApplyDropoutColorBack},
        {key::kJpegEnable, &Self::ApplyJpegEnable},
        {key::kJpegQualityCustomValue, &Self::ApplyJpegQuality},
        {key::kJpegYuvCustomValue, &Self::ApplyJpegYuv},

        {key::kStapleDetectionEnable, &Scanner::SetStapleDetection},
        {key::kMoireRemovalEnable, &Scanner::SetMoireRemoval},
        {key::kVerifyCountEnable, &Scanner::SetVerifyCount},
        {key::kPageCountValue, &Scanner::SetPageCountValue},
        {key::kScannerSpeedSelection, &Scanner::SetScannerSpeed},
        {key::kReduceBleedthroughEnable, &Scanner::SetReduceBleedthrough},
        {key::kErrorRecoveryEnable, &Scanner::SetErrorRecovery},
        {key::kMultifeedSensors, &Scanner::SetMultifeedSensors},
        {key::kMultifeedUltrasonicEnable, &Scanner::SetMultifeedUltrasonicEnable},
        {key::kMultifeedLengthEnable, &Scanner::SetMultifeedLengthEnable},
        {key::kRecoverOopAtScannerEnable, &Scanner::SetRecoverOopAtScanner},
        {key::kMultifeedLeftmostSensorEnable, &Scanner::SetMultifeedLeftmostSensorEnable},
        {key::kMultifeedLeftmostZoneEnable, &Scanner::SetMultifeedLeftmostZoneEnable},
        {key::kMultifeedLeftMostZoneTop, &Scanner::SetMultifeedLeftmostZoneTop},
        {key::kMultifeedLeftMostZoneBottom, &Scanner::SetMultifeedLeftmostZoneBottom},
        {key::kMultifeedRightmostSensorEnable, &Scanner::SetMultifeedRightmostSensorEnable},
        {key::kMultifeedRightmostZoneEnable, &Scanner::SetMultifeedRightmostZoneEnable},
        {key::kMultifeedRightMostZoneTop, &Scanner::SetMultifeedRightmostZoneTop},
        {key::kMultifeedRightMostZoneBottom, &Scanner::SetMultifeedRightmostZoneBottom},
        {key::kMultifeedLeftSensorEnable, &Scanner::SetMultifeedLeftSensorEnable},
        {key::kMultifeedCenterSensorEnable, &Scanner::SetMultifeedCenterSensorEnable},
        {key::kMultifeedRightSensorEnable, &Scanner::SetMultifeedRightSensorEnable},
        {key::kMultifeedLeftZoneEnable, &Scanner::SetMultifeedLeftZoneEnable},
        {key::kMultifeedCenterZoneEnable, &Scanner::SetMultifeedCenterZoneEnable},
        {key::kMultifeedRightZoneEnable, &Scanner::SetMultifeedRightZoneEnable},
        {key::kMultifeedLeftzoneTop, &Scanner::SetMultifeedLeftZoneTop},
        {key::kMultifeedLeftzoneBottom, &Scanner::SetMultifeedLeftZoneBottom},
        {key::kMultifeedCenterzoneTop, &Scanner::SetMultifeedCenterZoneTop},
        {key::kMultifeedCenterzoneBottom, &Scanner::SetMultifeedCenterZoneBottom},
        {key::kMultifeedRightzoneTop, &Scanner::SetMultifeedRightZoneTop},
        {key::kMultifeedRightzoneBottom, &Scanner::SetMultifeedRightZoneBottom},
        {key::kMultifeedResolveAction, &Scanner::SetMultifeedResolveAction},
        {key::kMultifeedLeftSensorMinSize, &Scanner::SetMultifeedLeftSensorMinSize},
        {key::kMultifeedCenterSensorMinSize, &Scanner::SetMultifeedCenterSensorMinSize},
        {key::kMultifeedRightSensorMinSize, &Scanner::SetMultifeedRightSensorMinSize},
        {key::kMultifeedLeftSensorMinSizeEnable, &Scanner::SetMultifeedLeftSensorMinSizeEnable},
        {key::kMultifeedCenterSensorMinSizeEnable, &Scanner::SetMultifeedCenterSensorMinSizeEnable},
        {key::kMultifeedRightSensorMinSizeEnable, &Scanner::SetMultifeedRightSensorMinSizeEnable},
        {key::kMultifeedAction, &Scanner::SetMultifeedAction},
        {key::kEaCharSize, &Scanner::SetCharSize},
        {key::kEaCharSpacing, &Scanner::SetCharSpacing},
        {key::kMultifeedLength, &Scanner::SetMultifeedLength},
        {key::kMultifeedSensorSensitivity, &Scanner::SetMultifeedSensitivity},
        {key::kAdfElevatorHeight, &Scanner::SetAdfElevatorHeight},
        {key::kAdfTimeout, &Scanner::SetAdfTimeout},
        {key::kSleepModeTimeout, &Scanner::SetSleepModeTimeout},
        {key::kDocSetupHighSkewScanModeEnable, &Scanner::SetHighSkewScanMode},
        {key::kDocSetupVeryLongDocEnable, &Scanner::SetVeryLongDoc},
        {key::kDocSetupNegativeInputImageEnable, &Scanner::SetNegativeInputImage},
        {key::kDocSetupRaggedEdgeIgnoreEnable, &Scanner::SetRaggedEdgeIgnore},
        {key::kDocSetupRaggedEdgeIgnoreSize, &Scanner::SetRaggedEdgeIgnoreSize},
        {key::kCameraIccEnable, &Scanner::SetCameraIccEnable},
        {key::kDarkBackgroundCropValue, &Scanner::SetDarkBackgroundCrop},
        {key::kImprinterPrintOnPatchEnable, &Scanner::SetImprintOnPatch},
        {key::kEaPageIndexEnable, &Scanner::SetPageIndexIncOnPatch},
        {key::kEaPageIndexIncPatchType, &Scanner::SetPageIndexIncPatchType},
        {key::kEaPageIndexEnable, &Scanner::SetPageIndexResetOnPatch},
        {key::kEaPageIndexResetValue, &Scanner::SetPageIndexResetValue},
        {key::kEaPageIndexResetPatchType, &Scanner::SetPageIndexResetPatchType},
        {key::kCameraSrgbEnable, &Scanner::SetCameraSrgbEnable},
        {key::kCameraGammaEnable, &Scanner::SetCameraGammaEnable},
        {key::kCameraGammaValue, &Scanner::SetCameraGammaValue},
    };

    return Dispatch(kRoutes, settingKey, FeatureStatus::Reset, [&](const Route& route) {
        return route.handler ? (this->*route.handler)(value, true) : Forward(route.operation, value, true);
    });
}

}  // namespace zyv
