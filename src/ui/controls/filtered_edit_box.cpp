/*
 * Converts between an edit's text and a number in the chosen unit. The integer path keeps its
 * value and range result in the box, while the floating-point path works on arguments and leaves
 * both alone. Both share the unit and the bounds, which must be set before parsing.
 */
#include "ui/controls/filtered_edit_box.h"

#include <algorithm>

#include "ui/controls/control_texts.h"
#include "ui/notation/numbers.h"

namespace zyv {

void filteredEditBox::AttachWithUnits(int unit) {
    SetUnits(unit);
    SetFilterFlags(filter::kDigits);
}

void filteredEditBox::SetUnits(int unit) {
    m_nUnits = unit;
    AllowDecimalPoint(InInches());
}

void filteredEditBox::SetRange(std::int32_t minimum, std::int32_t maximum, int unit) {
    m_nMinimum = minimum;
    m_nMaximum = maximum;
    m_nUnits = unit;
}

// For digits and letters only the flags count.
bool filteredEditBox::Admits(char character, int flag) const {
    // A digit or letter in m_strAllowed is not enough here; the base class would let it through.
    return flag != 0 ? (m_nFilterFlags & flag) != 0 : CFilteredEdit::Admits(character, flag);
}

void filteredEditBox::FormatValue() const {
    SetText(InInches()        ? FormatInches(m_nValue)
            : InMillimetres() ? FormatMillimetres(m_nValue)
                              : std::to_string(m_nValue));
}

std::int32_t filteredEditBox::ParseValue() {
    const std::string text = Text();
    // An empty text becomes one less than the minimum, in 64 bits so that the lowest minimum
    // cannot overflow, and is thus reported as Below.
    const std::int64_t number = text.empty()      ? std::int64_t{m_nMinimum} - 1
                                : InInches()      ? ParseInches(text)
                                : InMillimetres() ? ParseMillimetres(text)
                                                  : ParseWhole(text);
    // The maximum wins over a minimum that lies above it.
    const std::int64_t raised = std::max<std::int64_t>(number, m_nMinimum);
    // In a range of 100 to 200, 50 gives Below and the value 100. With a minimum of 300 over a
    // maximum of 200, 250 is raised to 300, and gives Above and the value 200.
    m_rangeResult = raised > m_nMaximum   ? RangeResult::Above
                    : number < m_nMinimum ? RangeResult::Below
                                          : RangeResult::Within;
    return m_nValue = std::min(static_cast<std::int32_t>(raised), m_nMaximum);
}

float filteredEditBox::UnitFactor() const {
    // A pixel is 25.4 / dpi millimetres, so times the resolution it is 25.4 at any dpi. At 200 dpi
    // an inch is 5080 and a millimetre 200.
    constexpr float kPixelFactor = kMillimetresPerInch;
    if (m_nUnits == length_unit::kInches) return kPixelFactor * m_fResolution;
    return m_nUnits == length_unit::kMillimetres ? m_fResolution : kPixelFactor;
}

RangeResult filteredEditBox::ParseFloat(CText text, float& value) const {
    const float typed = UnitFactor() * static_cast<float>(ParseDecimal(text));
    if (typed < static_cast<float>(m_nMinimum)) return RangeResult::Below;
    // The maximum of 0 that means no bound here is a real bound in ParseValue.
    if (m_nMaximum != 0 && typed > static_cast<float>(m_nMaximum)) return RangeResult::Above;
    value = typed;
    return RangeResult::Within;
}

std::string filteredEditBox::FormatFloat(float value) const {
    return Format(m_nUnits == length_unit::kInches ? "%.1f" : "%.0f", value / UnitFactor());
}

std::string filteredEditBox::FormatWithUnits(float value) const {
    return FormatFloat(value) + " " + UnitName(m_nUnits);
}

}  // namespace zyv
