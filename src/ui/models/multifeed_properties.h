// Multifeed detection, for every make. Lengths are in 1/1200 inch; Units only says how they are shown.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/bag.h"

namespace zyv {

// Holds the settings between a Load and a Save. The accessors return references into the object,
// so a caller changes a field in place, without any check of its range, and must not keep the
// reference longer than the object lives.
class MultifeedProperties {
public:
    // After a failure the fields can be a mixture: those read before it are new, the others keep
    // their earlier values.
    [[nodiscard]] int Load(host::Bag bag);
    // Writes every row whatever the capability flags say, so a caller that wants to hold back an
    // unsupported option must do so itself.
    [[nodiscard]] int Save(host::Bag bag) const;

    bool& CapsCapable() { return m_bCapsCapable; }
    std::int32_t& Action() { return m_nAction; }
    std::int32_t& Mode() { return m_nMode; }
    bool& LeftSensorEnable() { return m_bLeftSensorEnable; }
    bool& CenterSensorEnable() { return m_bCenterSensorEnable; }
    bool& RightSensorEnable() { return m_bRightSensorEnable; }
    // Load and Save pass this on as it is and convert no length by it, so changing it leaves the
    // zone and length values alone.
    std::int32_t& Units() { return m_nUnits; }
    // The model keeps a top and a length but no bottom. Moving the top from 0 to 600 with a length
    // of 1200 therefore moves the saved bottom from 1200 to 1800.
    std::int32_t& LeftZoneTop() { return m_nLeftZoneTop; }
    std::int32_t& LeftZoneLength() { return m_nLeftZoneLength; }
    std::int32_t& CenterZoneTop() { return m_nCenterZoneTop; }
    std::int32_t& CenterZoneLength() { return m_nCenterZoneLength; }
    std::int32_t& RightZoneTop() { return m_nRightZoneTop; }
    std::int32_t& RightZoneLength() { return m_nRightZoneLength; }
    bool& LengthEnable() { return m_bLengthEnable; }
    bool& UltrasonicEnable() { return m_bUltrasonicEnable; }
    // Filled by Load and not written by Save.
    std::int32_t& DestinationDpi() { return m_nDestinationDpi; }
    std::int32_t& LeftMinSize() { return m_nLeftMinSize; }
    std::int32_t& CenterMinSize() { return m_nCenterMinSize; }
    std::int32_t& RightMinSize() { return m_nRightMinSize; }
    bool& LeftMinSizeEnable() { return m_bLeftMinSizeEnable; }
    bool& CenterMinSizeEnable() { return m_bCenterMinSizeEnable; }
    bool& RightMinSizeEnable() { return m_bRightMinSizeEnable; }
    bool& LeftmostSensorEnable() { return m_bLeftmostSensorEnable; }
    bool& RightmostSensorEnable() { return m_bRightmostSensorEnable; }
    // May be 0 after Load, when the store holds no count; Save then writes its default count in
    // place of it.
    std::int32_t& SensorsCapable() { return m_nSensorsCapable; }
    bool& SensitivityCapable() { return m_bSensitivityCapable; }
    std::int32_t& Sensitivity() { return m_nSensitivity; }
    bool& LengthMultifeedCapable() { return m_bLengthMultifeedCapable; }
    std::int32_t& Length() { return m_nLength; }
    std::int32_t& RightmostZoneTop() { return m_nRightmostZoneTop; }
    std::int32_t& RightmostZoneLength() { return m_nRightmostZoneLength; }
    std::int32_t& LeftmostZoneTop() { return m_nLeftmostZoneTop; }
    std::int32_t& LeftmostZoneLength() { return m_nLeftmostZoneLength; }
    std::string& Make() { return m_strMake; }

    // The same switches, as the B+H and Kodak pages call them.
    bool& LeftSensorEnable2() { return m_bLeftSensorEnable; }
    // Shares its field with CenterSensorEnable, as the other pairs do, so a change through one
    // name shows at once through the other and there is nothing to synchronize.
    bool& CenterSensorEnable2() { return m_bCenterSensorEnable; }
    bool& RightSensorEnable2() { return m_bRightSensorEnable; }
    bool& LeftmostSensorEnable2() { return m_bLeftmostSensorEnable; }
    bool& RightmostSensorEnable2() { return m_bRightmostSensorEnable; }

private:
    std::int32_t m_nAction = 0;
    std::int32_t m_nMode = 1;
    bool m_bCapsCapable = false;
    bool m_bLengthEnable = false;
    bool m_bUltrasonicEnable = false;
    // The left, center and right switches start off, but Load turns each on when its key is
    // absent.
    bool m_bLeftSensorEnable = false;
    bool m_bCenterSensorEnable = false;
    bool m_bRightSensorEnable = false;
    // The three start on, in line with the 1 from which Load begins its fallback.
    bool m_bLeftMinSizeEnable = true;
    bool m_bCenterMinSizeEnable = true;
    bool m_bRightMinSizeEnable = true;
    bool m_bLeftmostSensorEnable = false;
    bool m_bRightmostSensorEnable = false;
    bool m_bLengthMultifeedCapable = false;
    bool m_bSensitivityCapable = false;
    std::int32_t m_nSensorsCapable = 0;
    std::int32_t m_nSensitivity = 0;
    std::int32_t m_nLength = 0;
    std::int32_t m_nLeftmostZoneTop = 0;
    std::int32_t m_nRightmostZoneTop = 0;
    // A length of 0 means that the zone is off, since Save derives the zone's switch from it; this
    // holds for all five zones.
    std::int32_t m_nLeftmostZoneLength = 0;
    std::int32_t m_nRightmostZoneLength = 0;
    std::int32_t m_nUnits = 0;
    std::int32_t m_nLeftZoneTop = 0;
    std::int32_t m_nLeftZoneLength = 0;
    std::int32_t m_nCenterZoneTop = 0;
    std::int32_t m_nCenterZoneLength = 0;
    std::int32_t m_nRightZoneTop = 0;
    std::int32_t m_nRightZoneLength = 0;
    std::int32_t m_nDestinationDpi = 200;
    std::int32_t m_nLeftMinSize = 1200;
    std::int32_t m_nCenterMinSize = 1200;
    std::int32_t m_nRightMinSize = 1200;
    std::string m_strMake;
};

}  // namespace zyv
