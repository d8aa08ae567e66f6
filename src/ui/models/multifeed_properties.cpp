/*
 * Moves the multifeed settings between the model's fields and the attribute store, one row for
 * each key. Load fills the fields, with a preset where a key is absent, and then settles the three
 * minimum-size switches, which fall back on one another from left to right. Save also writes
 * values that Load does not read, because they are derived: the bottom and the switch of each
 * zone, and the sensor count. Both return the first failure, and rows handled before it keep their
 * effect.
 */
#include "ui/models/multifeed_properties.h"

#include <utility>

#include "platform/host/setting_keys.h"
#include "ui/models/setting_rows.h"
#include "ui/saturate.h"

namespace zyv {
namespace {

// Shared by Load and Save, which must use the same spelling for the mode to survive a round trip.
constexpr char kModeKey[] = "Zyvscsi.Multifeed.Mode";
// Save writes this count when m_nSensorsCapable is 0, so the stored sensor count is never 0 merely
// because no capability was read.
constexpr int kDefaultSensorCount = 3;

// The 64-bit parameters widen both values before the addition, so the sum itself cannot overflow.
// A top of 1200 and a length of 3000 give 4200; two values of 2000000000 reach Saturate as
// 4000000000, which a 32-bit sum could not hold.
std::int32_t Bottom(std::int64_t top, std::int64_t length) { return Saturate(top + length); }

}  // namespace

int MultifeedProperties::Load(host::Bag bag) {
    SettingReader reader(bag);
    // These presets differ in places from the initial values in the class: an absent length gives
    // 3000, which is 2.5 inches, while the field starts at 0. If a row fails, its field and those
    // of the rows after it keep what they had.
    reader.Read({
        {key::kMultifeedCapsCapable, &m_bCapsCapable},
        {key::kMultifeedLengthEnable, &m_bLengthEnable},
        {key::kMultifeedUltrasonicEnable, &m_bUltrasonicEnable},
        {kModeKey, &m_nMode, 1},
        {key::kMultifeedAction, &m_nAction, 2},
        {key::kMultifeedSensorSensitivity, &m_nSensitivity, 2},
        {key::kMultifeedLength, &m_nLength, 3000},
        {key::kLengthMultifeedCapable, &m_bLengthMultifeedCapable},
        {key::kMultifeedSensorsCapable, &m_nSensorsCapable},
        {key::kMultifeedLeftmostSensorEnable, &m_bLeftmostSensorEnable},
        {key::kMultifeedRightmostSensorEnable, &m_bRightmostSensorEnable},
        {key::kMultifeedLeftMostZoneTop, &m_nLeftmostZoneTop},
        {key::kMultifeedRightMostZoneTop, &m_nRightmostZoneTop},
        {key::kMultifeedLeftMostZoneLength, &m_nLeftmostZoneLength},
        {key::kMultifeedRightMostZoneLength, &m_nRightmostZoneLength},
        {key::kMultifeedSensorSensitivityCapable, &m_bSensitivityCapable},
        {key::kMultifeedLeftSensorEnable, &m_bLeftSensorEnable, 1},
        {key::kMultifeedCenterSensorEnable, &m_bCenterSensorEnable, 1},
        {key::kMultifeedRightSensorEnable, &m_bRightSensorEnable, 1},
        {key::kMultifeedUnits, &m_nUnits},
        {key::kMultifeedLeftzoneTop, &m_nLeftZoneTop},
        {key::kMultifeedLeftzoneLength, &m_nLeftZoneLength},
        {key::kMultifeedCenterzoneTop, &m_nCenterZoneTop},
        {key::kMultifeedCenterzoneLength, &m_nCenterZoneLength},
        {key::kMultifeedRightzoneTop, &m_nRightZoneTop},
        {key::kMultifeedRightzoneLength, &m_nRightZoneLength},
        {key::kDestinationVerticalDpi, &m_nDestinationDpi, 200},
    });
    // The make is text, which a ReadRow cannot carry, so it needs a call of its own between the
    // two groups of numbers.
    reader.ReadMake(m_strMake);
    reader.Read({
        {key::kMultifeedLeftSensorMinSize, &m_nLeftMinSize, 1200},
        {key::kMultifeedCenterSensorMinSize, &m_nCenterMinSize, 1200},
        {key::kMultifeedRightSensorMinSize, &m_nRightMinSize, 1200},
    });

    // A sensor without a value of its own follows the one to its left.
    std::int32_t enable = 1;
    // The order of the pairs is the order of the fallback and must stay left, center, right. If
    // only the center key is stored, as 0, the left switch takes the initial 1, the center becomes
    // 0 and the right follows it to 0.
    for (const auto& [name, flag] : {
             std::pair{+key::kMultifeedLeftSensorMinSizeEnable, &m_bLeftMinSizeEnable},
             std::pair{+key::kMultifeedCenterSensorMinSizeEnable, &m_bCenterMinSizeEnable},
             std::pair{+key::kMultifeedRightSensorMinSizeEnable, &m_bRightMinSizeEnable},
         }) {
        // The raw number is carried on, not the flag. A stored 2 on the left turns that switch
        // off, and an absent center key then inherits the 2 and is off as well.
        enable = reader.Number(name, enable);
        // Number returns its preset after a failure, so without this test a failed read would
        // overwrite the flag with an inherited value. Only 1 counts as on here, whereas the bool
        // rows above take any value but 0.
        if (!reader.Failed()) *flag = enable == 1;
    }
    return reader.Status();
}

int MultifeedProperties::Save(host::Bag bag) const {
    SettingWriter writer(bag);
    // A zone has no switch in the model: its length decides. With a top of 1200 and a length of 0,
    // the bottom is written as 1200 and the zone's switch as 0. The capability flags, the make and
    // the resolution are only read, so no row here writes them.
    writer.Write({
        {key::kMultifeedLengthEnable, m_bLengthEnable},
        {key::kMultifeedUltrasonicEnable, m_bUltrasonicEnable},
        {kModeKey, m_nMode},
        {key::kMultifeedAction, m_nAction},
        {key::kMultifeedLength, m_nLength},
        {key::kMultifeedSensorSensitivity, m_nSensitivity},
        {key::kMultifeedLeftmostSensorEnable, m_bLeftmostSensorEnable},
        {key::kMultifeedRightmostSensorEnable, m_bRightmostSensorEnable},
        {key::kMultifeedLeftMostZoneTop, m_nLeftmostZoneTop},
        {key::kMultifeedRightMostZoneTop, m_nRightmostZoneTop},
        {key::kMultifeedLeftMostZoneLength, m_nLeftmostZoneLength},
        {key::kMultifeedRightMostZoneLength, m_nRightmostZoneLength},
        {key::kMultifeedLeftMostZoneBottom, Bottom(m_nLeftmostZoneTop, m_nLeftmostZoneLength)},
        {key::kMultifeedRightMostZoneBottom, Bottom(m_nRightmostZoneTop, m_nRightmostZoneLength)},
        {key::kMultifeedLeftmostZoneEnable, m_nLeftmostZoneLength != 0},
        {key::kMultifeedRightmostZoneEnable, m_nRightmostZoneLength != 0},
        {key::kMultifeedLeftSensorEnable, m_bLeftSensorEnable},
        {key::kMultifeedCenterSensorEnable, m_bCenterSensorEnable},
        {key::kMultifeedRightSensorEnable, m_bRightSensorEnable},
        {key::kMultifeedSensors, m_nSensorsCapable != 0 ? m_nSensorsCapable : kDefaultSensorCount},
        {key::kMultifeedLeftZoneEnable, m_nLeftZoneLength != 0},
        {key::kMultifeedCenterZoneEnable, m_nCenterZoneLength != 0},
        {key::kMultifeedRightZoneEnable, m_nRightZoneLength != 0},
        {key::kMultifeedUnits, m_nUnits},
        {key::kMultifeedLeftzoneTop, m_nLeftZoneTop},
        {key::kMultifeedLeftzoneLength, m_nLeftZoneLength},
        {key::kMultifeedLeftzoneBottom, Bottom(m_nLeftZoneTop, m_nLeftZoneLength)},
        {key::kMultifeedCenterzoneTop, m_nCenterZoneTop},
        {key::kMultifeedCenterzoneLength, m_nCenterZoneLength},
        {key::kMultifeedCenterzoneBottom, Bottom(m_nCenterZoneTop, m_nCenterZoneLength)},
        {key::kMultifeedRightzoneTop, m_nRightZoneTop},
        {key::kMultifeedRightzoneLength, m_nRightZoneLength},
        {key::kMultifeedRightzoneBottom, Bottom(m_nRightZoneTop, m_nRightZoneLength)},
        {key::kMultifeedLeftSensorMinSize, m_nLeftMinSize},
        {key::kMultifeedCenterSensorMinSize, m_nCenterMinSize},
        {key::kMultifeedRightSensorMinSize, m_nRightMinSize},
        {key::kMultifeedLeftSensorMinSizeEnable, m_bLeftMinSizeEnable},
        {key::kMultifeedCenterSensorMinSizeEnable, m_bCenterMinSizeEnable},
        {key::kMultifeedRightSensorMinSizeEnable, m_bRightMinSizeEnable},
    });
    return writer.Status();
}

}  // namespace zyv
