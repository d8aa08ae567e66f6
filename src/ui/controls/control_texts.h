// Texts from the string table that several pages and dialogs put into their controls.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/window/controls.h"
#include "platform/window/resource_lookup.h"
#include "resources/string_ids.h"
#include "ui/notation/numbers.h"

namespace zyv {

using window::LoadText;

// A string of the table as a printf format. Texts are passed as `const char*`.
template <class... Arguments>
std::string FormatText(int stringId, Arguments... arguments) {
    return Format(LoadText(stringId).c_str(), arguments...);
}

// "inches" for unit 0, "mm" for unit 1, and else "pixels".
std::string UnitName(int unit);
// "1 digit", "2 digits" and so on.
std::string DigitCountText(int digits);

struct ComboEntry {
    int stringId;
    int value;  // the entry's item data
};

constexpr int kDocumentListItemHeight = 14;  // pixels, in the lists of document types

// Refills the list, selects the entry of that value if there is one, and enables the list.
void FillComboFromTable(const window::ComboBox& list, std::span<const ComboEntry> table, int value);

// "Range: 1.0 to 25.5 inches", from lengths in 1/1200 inch.
std::string FormatLengthRange(std::int32_t minimum, std::int32_t maximum, bool millimetres);

}  // namespace zyv
