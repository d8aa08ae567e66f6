// Edit controls that let only some characters through, and beep at the others. As members of a dialog they
// take over their item by themselves: `CFilteredEdit m_edTop{*this, IDC_TOP, filter::kDigits};`.
#pragma once

#include <string>

#include "platform/window/dialog_base.h"

namespace zyv {

namespace filter {
constexpr int kDigits = 1;
constexpr int kLetters = 2;
}  // namespace filter

class CFilteredEdit : public window::Edit {
public:
    CFilteredEdit(window::DialogBase& parent, int id, int flags = 0);
    CFilteredEdit(const CFilteredEdit&) = delete;

    int SetFilterFlags(int flags) { return m_nFilterFlags = flags; }
    // Accepted besides what the flags admit.
    void SetAllowedChars(std::string characters) { m_strAllowed = std::move(characters); }
    void AllowDecimalPoint(bool allow) { SetAllowedChars(allow ? "." : ""); }
    void Beep() const;

protected:
    // `flag` is the filter flag that covers the character, or 0.
    virtual bool Admits(char character, int flag) const;

    std::string m_strAllowed;
    int m_nFilterFlags;

private:
    bool OnChar(char character) const;
};

}  // namespace zyv
