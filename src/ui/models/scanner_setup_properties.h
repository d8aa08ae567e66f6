// Speed, moire, staples and page count: the options of a Canon scanner.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/bag.h"

namespace zyv {

// The capable and enable flags are independent fields: setting an enable flag does not test its
// capability. The two meet only in Save, which drops the option when the capability is missing.
class ScannerSetupProperties {
public:
    // Should run before Save on a new object, because the capabilities start as false and Save
    // would then write no row.
    [[nodiscard]] int Load(host::Bag bag);
    [[nodiscard]] int Save(host::Bag bag) const;

    bool& MultipleSpeedsCapable() { return m_bMultipleSpeedsCapable; }
    bool& MoireCapable() { return m_bMoireCapable; }
    bool& BleedthroughCapable() { return m_bBleedthroughCapable; }
    bool& StapleCapable() { return m_bStapleCapable; }
    bool& VerifyCountCapable() { return m_bVerifyCountCapable; }
    // Saved only while MultipleSpeedsCapable is true; otherwise a new selection stays in this
    // object.
    std::int32_t& SpeedSelection() { return m_nSpeedSelection; }
    bool& MoireEnable() { return m_bMoireEnable; }
    bool& BleedthroughEnable() { return m_bBleedthroughEnable; }
    bool& StapleEnable() { return m_bStapleEnable; }
    bool& VerifyCountEnable() { return m_bVerifyCountEnable; }
    bool& PageCountEnable() { return m_bPageCountEnable; }
    std::int32_t& PageCount() { return m_nPageCount; }
    bool& ErrorRecoveryCapable() { return m_bErrorRecoveryCapable; }
    bool& ErrorRecoveryEnable() { return m_bErrorRecoveryEnable; }
    // Filled by Load and not written by Save.
    std::string& Make() { return m_strMake; }

    // Whether the scanner's family has these options.
    bool m_bEnabled = false;

private:
    bool m_bMultipleSpeedsCapable = false;
    bool m_bMoireCapable = false;
    bool m_bStapleCapable = false;
    bool m_bVerifyCountCapable = false;
    bool m_bBleedthroughCapable = false;
    std::int32_t m_nSpeedSelection = 0;
    bool m_bMoireEnable = false;
    bool m_bStapleEnable = false;
    bool m_bVerifyCountEnable = false;
    bool m_bPageCountEnable = false;
    bool m_bBleedthroughEnable = false;
    bool m_bErrorRecoveryCapable = false;
    bool m_bErrorRecoveryEnable = false;
    // The same as Load's preset, so a new object and an empty store agree on one page.
    std::int32_t m_nPageCount = 1;
    std::string m_strMake;
};

}  // namespace zyv
