// filteredEditBox: an edit that shows a length or a count in a chosen unit, and reads it back into a range.
#pragma once

#include <cstdint>

#include "ui/controls/filtered_edit.h"
#include "ui/notation/numbers.h"

namespace zyv {

// The codes beyond those of `length_unit`. Any other is a plain count.
namespace box_unit {
constexpr int kFixedInches = 3;
constexpr int kCount = 4;
constexpr int kFixedMillimetres = 5;
}  // namespace box_unit

enum class RangeResult { Below = -1, Within = 0, Above = 1 };

class filteredEditBox : public CFilteredEdit {
public:
    filteredEditBox(window::DialogBase& parent, int id) : CFilteredEdit(parent, id) {}

    // These two make the box accept digits, and the decimal point when the unit is inches.
    void Attach() { AttachWithUnits(m_nUnits); }
    void AttachWithUnits(int unit);
    void SetUnits(int unit);
    // Lengths are in 1/1200 inch. Leaves the accepted characters as they are.
    void SetRange(std::int32_t minimum, std::int32_t maximum, int unit);

    void SetValue(std::int32_t value) { m_nValue = value; }
    void FormatValue() const;
    // Clamps the value and leaves the text as typed. An empty box is below the range.
    std::int32_t ParseValue();
    RangeResult GetRangeResult() const { return m_rangeResult; }

    // The floating-point form, whose values are millimetres times the resolution.
    void SetResolution(int dpi) { m_fResolution = static_cast<float>(dpi); }
    // Sets `value` only within the range. A maximum of 0 is no bound.
    RangeResult ParseFloat(CText text, float& value) const;
    std::string FormatFloat(float value) const;
    std::string FormatWithUnits(float value) const;

private:
    bool Admits(char character, int flag) const override;
    bool InInches() const { return m_nUnits == length_unit::kInches || m_nUnits == box_unit::kFixedInches; }
    bool InMillimetres() const {
        return m_nUnits == length_unit::kMillimetres || m_nUnits == box_unit::kFixedMillimetres;
    }
    float UnitFactor() const;

    float m_fResolution = 200;
    RangeResult m_rangeResult = RangeResult::Within;
    std::int32_t m_nValue = 0;
    std::int32_t m_nMinimum = 0;
    std::int32_t m_nMaximum = 0;
    int m_nUnits = length_unit::kInches;
};

}  // namespace zyv
