// What a driver reports about each page. The flags of a group say where and when it is published.
#include "framework/cleanup/setting_validators.h"
#include "framework/cleanup/table_definitions.h"
#include "framework/cleanup/table_rows.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

// A key's status is asked before its value, so these rows come first.
constexpr SettingRow kDetectionStatuses[] = {
    {key::kSkewAngleDetected, 1},  {key::kDocumentWidthDetected, 0}, {key::kDocumentHeightDetected, 0},
    {key::kUpperLeftXDetected, 0}, {key::kUpperLeftYDetected, 0},    {key::kFoldedCornerDetected, 1},
};

constexpr SettingRow kDetections[] = {
    {key::kSkewAngleDetected, 0},
    {key::kDocumentWidthDetected, 0},
    {key::kDocumentHeightDetected, 0},
    {key::kUpperLeftXDetected, 0},
    {key::kUpperLeftYDetected, 0},
    {key::kCropInfoAvailable, 0},
    {key::kRotateCenter, key::kRotateCenter},
    {key::kContrastDetectedBrightness, 128},
    {key::kContrastDetectedContrast, 128},
    {key::kContrastCalculateSettings, 0},
    {key::kSkewDetectionComplete, 0},
    {key::kKorvelSkewDetectionCompleted, 0},
    {key::kSystemConfigRexHardwareDeskewEnable, 0},
    {key::kSystemConfigRexHardwareCropEnable, 0},
    {key::kFoldedCornerDetected, 0},
    {key::kDeleteImage, 0},
    {key::kPatchCodeDetected, 0},
};

constexpr SettingRow kAngles[] = {
    {key::kRotateAngle, 0},
    {key::kPolarRotateAngle, 0},
};

constexpr SettingRow kCompletions[] = {
    {key::kDeskewComplete, 0},
    {key::kAutoCropComplete, 0},
    {key::kCSkewDetectPageAlreadyDeskewedAndCropped, 0},
    {key::kPolarRotationComplete, 0},
    {key::kTrapMultifeed, 0},
    {key::kColorConfidence, 0},
    {key::kColorDetectedColor, 0},
    {key::kColorDetectBColor, 0},
    {"AutoOrientation.Confidence", 0},
    {key::kColorBitonalSwitchingComplete, 0},
    {key::kColorSaturationComplete, 0},
};

constexpr SettingRow kFirstPassMarks[] = {
    {key::kHwRotationComplete, 0},
    {key::kEaText, ""},
    {key::kEaPageIndex, 0},
    {"EA.doc.index", 0},
};

constexpr SettingRow kOrientation[] = {
    {key::kDetectOrientationHwComplete, 0},
};

constexpr SettingRow kImageIdentity[] = {
    {key::kImageId, 0},
    {key::kGrayscaleAutoBalanceNotComplete, 0},
    {key::kOutputImageColorFormat, 0},
};

constexpr SettingRow kCameraProfile[] = {
    {key::kCameraIccProfileData, kNoBuffer},
};

constexpr ValidatorRow kValidators[] = {
    {key::kRotateAngle, ValidateColorResult},
    {key::kCameraIccProfileData, ValidateCameraIccProfile},
};

}  // namespace

const SettingTable& ResultDefinitions() {
    using namespace setting_flag;
    static const SettingTable table = BuildTable(
        {
            {kDetectionStatuses, kPersistent | kOnRescan, kStatusOnly},
            {kDetections, kPersistent | kOnRescan},
            {kAngles, kOnRescan},
            {kCompletions, kPersistent | kOnRescan | kDuringPrefetch},
            {kFirstPassMarks, kPersistent | kDuringPrefetch},
            {kOrientation, kPersistent | kOnRescan | kDuringPrefetch, kSides},
            {kImageIdentity, kPersistent},
            {kCameraProfile, kPersistent | kHostBag | kDuringPrefetch, kSides},
        },
        kValidators);
    return table;
}

}  // namespace zyv
