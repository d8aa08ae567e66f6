// What the fields of the endorsers' Text Definition dialogs show. Units are those of `length_unit`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace zyv {

// An unknown unit on either side leaves the value as it is.
double ConvertOffset(double value, int fromUnit, int toUnit, int dpi);
// Inches with two decimals, anything else as a whole number.
std::string ConvertOffsetText(CText text, int fromUnit, int toUnit, int dpi);
bool IsOffsetOverLimit(int limitUnit, int valueUnit, double value, float limit, int dpi);

// A print position of a Canon imprinter, which is given in 1/1200 inch.
std::string FormatImprintPosition(std::uint16_t position, int unit, int dpi);

std::string DoubleCharacter(std::string_view text, char character);
// The end of a text that is longer than `count`.
std::string LastCharacters(std::string_view text, int count);
// The longest beginning of the text that a Canon scanner prints in `room` characters.
std::string CutToPrintedLength(std::string text, int room);

}  // namespace zyv
