// The camera's ICC profile, sRGB and gamma.
#pragma once

#include <cstdint>

#include "platform/host/bag.h"

namespace zyv {

// Keeps the camera's colour options between Load and Save, and lets a page edit them in place
// through references. The capabilities can be changed the same way, but Save does not write them.
class AdvancedColorProperties {
public:
    [[nodiscard]] int Load(host::Bag bag);
    [[nodiscard]] int Save(host::Bag bag) const;

    bool& IccCapable() { return m_bIccCapable; }
    bool& SrgbCapable() { return m_bSrgbCapable; }
    bool& GammaCapable() { return m_bGammaCapable; }
    bool& IccEnable() { return m_bIccEnable; }
    bool& SrgbEnable() { return m_bSrgbEnable; }
    bool& GammaEnable() { return m_bGammaEnable; }
    std::uint8_t& GammaValue() { return m_nGammaValue; }

private:
    bool m_bIccCapable = false;
    bool m_bSrgbCapable = false;
    bool m_bIccEnable = false;
    bool m_bSrgbEnable = false;
    bool m_bGammaCapable = false;
    bool m_bGammaEnable = false;
    // One byte wide, so it holds 0 to 255 and a larger number assigned to it wraps.
    std::uint8_t m_nGammaValue = 13;
};

}  // namespace zyv
