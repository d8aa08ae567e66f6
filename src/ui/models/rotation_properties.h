// The rotation of each side. An angle is one bit: 8, 4, 2 and 1 for 0, 90, 180 and 270 degrees.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/bag.h"

namespace zyv {

class DriverLevelRotationProperties {
public:
    [[nodiscard]] int Load(host::Bag bag);
    [[nodiscard]] int Save(host::Bag bag) const;

    std::int32_t& RotateCapable() { return m_nRotateCapable; }
    bool& DuplexCapable() { return m_bDuplexCapable; }
    std::int32_t& FrontAngle() { return m_nFrontAngle; }
    std::int32_t& BackAngle() { return m_nBackAngle; }
    std::string& Make() { return m_strMake; }

private:
    bool m_bDuplexCapable = false;
    std::int32_t m_nRotateCapable = 0;
    std::int32_t m_nFrontAngle = 8;
    std::int32_t m_nBackAngle = 8;
    std::string m_strMake;
};

}  // namespace zyv
