// A group box of four radio buttons that each stand for a code. The first is always there; the code of each
// other is also the bit by which the scanner announces it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/window/controls.h"

namespace zyv {

class CapabilityChoice {
public:
    using Codes = std::array<std::int32_t, 4>;

    // The buttons' ids count up from `firstId`.
    CapabilityChoice(const window::Window& page, int groupId, int firstId, const Codes& codes)
        : m_page(page), m_groupId(groupId), m_firstId(firstId), m_codes(codes) {}

    // A code that the scanner lacks checks no button. Without any capability the whole group is disabled.
    void Show(std::int32_t code, std::int32_t capabilities, bool enable = true) const;
    // Leaves `code` as it is when no button is checked.
    void Read(std::int32_t& code) const;

private:
    const window::Window& m_page;
    int m_groupId;
    int m_firstId;
    Codes m_codes;
};

}  // namespace zyv
