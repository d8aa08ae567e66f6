/*
 * Keeps a length in 1/1200 inch and shows it in either unit. SetLength comes first, then ShowIn.
 */
#include "ui/controls/ranged_length_edit.h"

#include <algorithm>

#include "ui/controls/control_texts.h"

namespace zyv {

void RangedLengthEdit::SetLength(std::int32_t length, std::int32_t minimum, std::int32_t maximum) {
    m_nLength = length;
    m_nMinimum = minimum;
    m_nMaximum = maximum;
}

void RangedLengthEdit::ShowIn(bool millimetres) {
    m_bMillimetres = millimetres;
    AllowDecimalPoint(!millimetres);
    FormatLength();
    m_rangeLabel.SetText(FormatLengthRange(m_nMinimum, m_nMaximum, millimetres));
}

std::int32_t RangedLengthEdit::TypedLength() const {
    // Reads the text in the unit last shown, so a caller must fetch the typed length before ShowIn
    // switches units.
    return m_bMillimetres ? ParseMillimetres(Text()) : ParseInches(Text());
}

void RangedLengthEdit::Accept(std::int32_t length) {
    // The bounds are stored ones, and may be crossed.
    m_nLength = std::min(std::max(length, m_nMinimum), m_nMaximum);
    FormatLength();
}

void RangedLengthEdit::FormatLength() {
    m_strShown = m_bMillimetres ? FormatMillimetres(m_nLength) : FormatInches(m_nLength);
    // SetText can raise the change notification before it returns, so m_strShown is already set
    // for a handler that calls IsEdited.
    SetText(m_strShown);
}

}  // namespace zyv
