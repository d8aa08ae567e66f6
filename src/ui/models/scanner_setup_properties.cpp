/*
 * Loads the scanner's options together with the capabilities that govern them, and uses those
 * capabilities in Save to choose which rows are written. A skipped row leaves the stored value as
 * it was; it does not reset it. Neither method touches m_bEnabled, which is for the caller to set.
 */
#include "ui/models/scanner_setup_properties.h"

#include "platform/host/setting_keys.h"
#include "ui/models/setting_rows.h"

namespace zyv {

int ScannerSetupProperties::Load(host::Bag bag) {
    SettingReader reader(bag);
    reader.Read({
        {key::kMultipleSpeedsCapable, &m_bMultipleSpeedsCapable},
        {key::kScannerSpeedSelection, &m_nSpeedSelection},
        {key::kMoireRemovalCapable, &m_bMoireCapable},
        {key::kMoireRemovalEnable, &m_bMoireEnable},
        {key::kReduceBleedthroughCapable, &m_bBleedthroughCapable},
        {key::kReduceBleedthroughEnable, &m_bBleedthroughEnable},
        {key::kStapleDetectionCapable, &m_bStapleCapable},
        {key::kStapleDetectionEnable, &m_bStapleEnable},
        {key::kVerifyCountCapable, &m_bVerifyCountCapable},
        {key::kVerifyCountEnable, &m_bVerifyCountEnable},
        {key::kPageCountEnable, &m_bPageCountEnable},
        {key::kPageCountValue, &m_nPageCount, 1},
        {key::kErrorRecoveryCapable, &m_bErrorRecoveryCapable},
        {key::kErrorRecoveryEnable, &m_bErrorRecoveryEnable},
    });
    reader.ReadMake(m_strMake);
    return reader.Status();
}

int ScannerSetupProperties::Save(host::Bag bag) const {
    // The page count depends on a chain of switches. With verification on and the page count off,
    // the page count switch is written as 0 and its value is skipped. With verification supported
    // but off, only the verify switch is written, as 0, and both page count rows are skipped.
    const bool verifies = m_bVerifyCountCapable && m_bVerifyCountEnable;
    SettingWriter writer(bag);
    writer.Write({
        {key::kScannerSpeedSelection, m_nSpeedSelection, m_bMultipleSpeedsCapable},
        {key::kMoireRemovalEnable, m_bMoireEnable, m_bMoireCapable},
        {key::kReduceBleedthroughEnable, m_bBleedthroughEnable, m_bBleedthroughCapable},
        {key::kStapleDetectionEnable, m_bStapleEnable, m_bStapleCapable},
        {key::kVerifyCountEnable, m_bVerifyCountEnable, m_bVerifyCountCapable},
        {key::kPageCountEnable, m_bPageCountEnable, verifies},
        {key::kPageCountValue, m_nPageCount, verifies && m_bPageCountEnable},
        {key::kErrorRecoveryEnable, m_bErrorRecoveryEnable, m_bErrorRecoveryCapable},
    });
    return writer.Status();
}

}  // namespace zyv
