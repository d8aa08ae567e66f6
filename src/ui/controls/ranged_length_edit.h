// An edit for a length in inches or millimetres, with a label that names its range. It clamps in silence.
#pragma once

#include <cstdint>

#include "ui/controls/filtered_edit.h"

namespace zyv {

class RangedLengthEdit : public CFilteredEdit {
public:
    RangedLengthEdit(window::DialogBase& parent, int id, int rangeLabelId)
        : CFilteredEdit(parent, id, filter::kDigits), m_rangeLabel(parent, rangeLabelId) {}

    // All in 1/1200 inch. Shows nothing yet.
    void SetLength(std::int32_t length, std::int32_t minimum, std::int32_t maximum);
    std::int32_t Length() const { return m_nLength; }

    // Shows the length and the range in that unit.
    void ShowIn(bool millimetres);

    // Whether the text differs from what was last shown.
    bool IsEdited() const { return Text() != m_strShown; }
    std::int32_t TypedLength() const;
    // Takes the length into the range, and shows it.
    void Accept(std::int32_t length);

private:
    void FormatLength();

    window::Control m_rangeLabel;
    std::string m_strShown;
    std::int32_t m_nLength = 0;
    std::int32_t m_nMinimum = 0;
    std::int32_t m_nMaximum = 0;
    bool m_bMillimetres = false;
};

}  // namespace zyv
