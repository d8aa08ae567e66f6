/*
 * Moves the document feeder's options between the host's bag and the fields that a page edits.
 * Load also derives whether there is anything to set at all. Save writes back only the user's
 * choices, not the capabilities that were read with them.
 */
#include "ui/models/adf_properties.h"

#include "platform/host/setting_keys.h"
#include "ui/models/setting_rows.h"

namespace zyv {

int ADFProperties::Load(host::Bag bag) {
    SettingReader reader(bag);
    reader.Read({
        {key::kAdfElevatorMaximumCapable, &m_nElevatorMaxCapable},
        {key::kAdfPaperTypeCapable, &m_bPaperTypeCapable},
        {key::kMultipleSpeedsCapable, &m_bMultipleSpeedsCapable},
        {key::kAdfTimeoutCapable, &m_nTimeoutCapable},
        {key::kSleepModeTimeoutMaximumCapable, &m_nSleepTimeoutMax},
        {key::kSleepModeCapable, &m_bSleepModeCapable},
        {key::kErrorRecoveryCapable, &m_bErrorRecoveryCapable},
        {key::kRecoverOopAtScannerEnable, &m_bRecoverAtScanner},
        {key::kAdfElevatorHeight, &m_nElevatorHeight, 750},
        {key::kAdfTimeout, &m_nTimeout, 1},
        {key::kSleepModeTimeout, &m_nSleepTimeout, 15},
        {key::kScannerSpeedSelection, &m_nSpeedSelection},
    });
    // Leaves before the derived flag is set, so after a failed load m_bHasSettings keeps its
    // earlier value.
    if (reader.Failed()) return reader.Status();

    // A capability counts only when it leaves something to choose. Sleep mode with a maximum
    // timeout of 0 gives no setting, and neither does the paper type when both the feeder timeout
    // and the elevator capability are 0.
    m_bHasSettings = m_bMultipleSpeedsCapable || (m_bSleepModeCapable && m_nSleepTimeoutMax > 0) ||
                     (m_bPaperTypeCapable && (m_nTimeoutCapable > 0 || m_nElevatorMaxCapable > 0));
    return status::kOk;
}

// The recovery row carries its capability as a condition, while the other four rows are written
// without one.
int ADFProperties::Save(host::Bag bag) const {
    SettingWriter writer(bag);
    writer.Write({
        {key::kAdfElevatorHeight, m_nElevatorHeight},
        {key::kAdfTimeout, m_nTimeout},
        {key::kSleepModeTimeout, m_nSleepTimeout},
        {key::kScannerSpeedSelection, m_nSpeedSelection},
        {key::kRecoverOopAtScannerEnable, m_bRecoverAtScanner, m_bErrorRecoveryCapable},
    });
    return writer.Status();
}

}  // namespace zyv
