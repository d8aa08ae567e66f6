// The document feeder of the Kodak i5200V and i5600V.
#pragma once

#include <cstdint>

#include "platform/host/bag.h"

namespace zyv {

// Holds the feeder's capabilities and settings between a Load and a Save. The accessors hand out
// references, so an edit goes straight into the field and reaches the bag only with the next Save.
// ZyvScsiAdvProperties sets m_bEnabled once it knows the make and model, and skips both Load and
// Save while it is false. The speed selection uses the same key as that of BbhDocSetupProperties,
// and no scanner family enables both models.
class ADFProperties {
public:
    [[nodiscard]] int Load(host::Bag bag);
    [[nodiscard]] int Save(host::Bag bag) const;

    std::int32_t& SpeedSelection() { return m_nSpeedSelection; }
    std::int32_t& ElevatorHeight() { return m_nElevatorHeight; }
    std::int32_t& Timeout() { return m_nTimeout; }
    bool& PaperTypeCapable() { return m_bPaperTypeCapable; }
    bool& MultipleSpeedsCapable() { return m_bMultipleSpeedsCapable; }
    bool& SleepModeCapable() { return m_bSleepModeCapable; }
    std::int32_t& ElevatorMaxCapable() { return m_nElevatorMaxCapable; }
    std::int32_t& TimeoutCapable() { return m_nTimeoutCapable; }
    // Derived by Load alone; a capability changed through its reference does not update it.
    bool& HasSettings() { return m_bHasSettings; }
    std::int32_t& SleepTimeoutMax() { return m_nSleepTimeoutMax; }
    std::int32_t& SleepTimeout() { return m_nSleepTimeout; }
    bool& ErrorRecoveryCapable() { return m_bErrorRecoveryCapable; }
    bool& RecoverAtScanner() { return m_bRecoverAtScanner; }

    // Whether the scanner's family has these options.
    bool m_bEnabled = false;

private:
    bool m_bErrorRecoveryCapable = false;
    bool m_bRecoverAtScanner = false;
    bool m_bHasSettings = false;
    bool m_bPaperTypeCapable = false;
    bool m_bMultipleSpeedsCapable = false;
    bool m_bSleepModeCapable = false;
    std::int32_t m_nElevatorMaxCapable = 0;
    std::int32_t m_nTimeoutCapable = 0;
    std::int32_t m_nSleepTimeoutMax = 0;
    std::int32_t m_nElevatorHeight = 750;
    // Holds only until Load, which gives this key a default of 1 instead.
    std::int32_t m_nTimeout = 120;
    std::int32_t m_nSleepTimeout = 0;
    std::int32_t m_nSpeedSelection = 0;
};

}  // namespace zyv
