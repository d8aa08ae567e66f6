/*
 * Filters typing in an edit: the parent dialog hands each typed character to OnChar, whose answer
 * says whether it may pass.
 */
#include "ui/controls/filtered_edit.h"

#include "platform/window/desktop.h"

namespace zyv {
namespace {

int FlagOf(char character) {
    if (character >= '0' && character <= '9') return filter::kDigits;
    const bool letter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    return letter ? filter::kLetters : 0;
}

}  // namespace

CFilteredEdit::CFilteredEdit(window::DialogBase& parent, int id, int flags)
    : Edit(parent, id), m_nFilterFlags(flags) {
    // The callback holds `this`, so the edit must stay at its address while the parent can still
    // call it.
    parent.FilterTyping(id, [this](unsigned char character) { return OnChar(static_cast<char>(character)); });
}

void CFilteredEdit::Beep() const { window::SimpleBeep(); }

bool CFilteredEdit::Admits(char character, int flag) const {
    return (m_nFilterFlags & flag) != 0 || m_strAllowed.find(character) != std::string::npos;
}

bool CFilteredEdit::OnChar(char character) const {
    const auto [start, end] = Selection();
    // Backspace arrives as a character and must pass for deletion to work. A space passes when it
    // replaces a selection, whatever the filter.
    if (character == '\b' || (character == ' ' && start != end) || Admits(character, FlagOf(character))) {
        return true;
    }
    Beep();
    return false;
}

}  // namespace zyv
