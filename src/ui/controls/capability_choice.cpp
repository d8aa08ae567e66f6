/*
 * Shows a code as one checked radio button out of four, and reads the checked button back into a
 * code. Both directions pair button and code by index.
 */
#include "ui/controls/capability_choice.h"

namespace zyv {

void CapabilityChoice::Show(std::int32_t code, std::int32_t capabilities, bool enable) const {
    const bool usable = enable && capabilities != 0;
    window::Control(m_page, m_groupId).Enable(usable);
    for (int index = 0; index < std::ssize(m_codes); ++index) {
        // With codes 0, 1, 2 and 4, capabilities of 5 offer the buttons for 0, 1 and 4.
        const bool offered = index == 0 || (capabilities & m_codes[index]) != 0;
        const window::Button button(m_page, m_firstId + index);
        button.SetCheck(offered && code == m_codes[index]);
        button.Enable(offered && usable);
    }
}

void CapabilityChoice::Read(std::int32_t& code) const {
    for (int index = 0; index < std::ssize(m_codes); ++index) {
        if (window::Button(m_page, m_firstId + index).IsChecked()) code = m_codes[index];
    }
}

}  // namespace zyv
