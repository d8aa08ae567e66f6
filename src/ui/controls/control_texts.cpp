/*
 * Builds display texts from string table entries, and fills combo boxes with them.
 */
#include "ui/controls/control_texts.h"

#include <cmath>

namespace zyv {

std::string UnitName(int unit) {
    if (unit == length_unit::kInches) return LoadText(IDS_UNIT_INCHES);
    return LoadText(unit == length_unit::kMillimetres ? IDS_UNIT_MM : IDS_UNIT_PIXELS);
}

std::string DigitCountText(int digits) {
    return digits == 1 ? LoadText(IDS_ONE_DIGIT) : FormatText(IDS_DIGITS, digits);
}

void FillComboFromTable(const window::ComboBox& list, std::span<const ComboEntry> table, int value) {
    list.Clear();
    for (const ComboEntry& entry : table) list.Add(LoadText(entry.stringId), entry.value);
    // Selecting works by item data, so it has to follow the adding of the entries.
    list.SelectData(value);
    list.Enable();
}

std::string FormatLengthRange(std::int32_t minimum, std::int32_t maximum, bool millimetres) {
    const auto bound = [millimetres](std::int32_t length) {
        if (!millimetres) return FormatInches(length);
        // Rounds down, where the format alone would round to nearest: 10200 is 215.9 mm and shows
        // as 215.
        return Format("%3.0f",
                      std::floor(static_cast<float>(length * kMillimetresPerInch / kLengthsPerInch)));
    };
    // The temporary strings last until FormatText returns, so their pointers stay valid for the
    // formatting.
    return FormatText(millimetres ? IDS_RANGE_MM : IDS_RANGE_INCHES, bound(minimum).c_str(),
                      bound(maximum).c_str());
}

}  // namespace zyv
