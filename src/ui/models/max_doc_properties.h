// The length of a continuous sheet.
#pragma once

#include <cstdint>

#include "platform/host/bag.h"

namespace zyv {

class MaxDocProperties {
public:
    [[nodiscard]] int Load(host::Bag bag);
    [[nodiscard]] int Save(host::Bag bag) const;

    bool& MaxLengthCapable() { return m_bMaxLengthCapable; }
    std::int32_t& CurrentLength() { return m_nCurrentLength; }
    std::int32_t& MaxLength() { return m_nMaxLength; }

private:
    // Starts at 0, but Load gives it 40 when the store holds no current length, the same preset as
    // for the maximum.
    std::int32_t m_nCurrentLength = 0;
    std::int32_t m_nMaxLength = 40;
    bool m_bMaxLengthCapable = false;
};

}  // namespace zyv
