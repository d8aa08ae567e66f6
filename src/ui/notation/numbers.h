// Numbers and lengths as the user types and reads them. A length is an integer in 1/1200 inch.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text.h"

namespace zyv {

constexpr double kLengthsPerInch = 1200;
constexpr double kMillimetresPerInch = 25.4;

// The unit in which a page or a dialog shows lengths, as it is stored.
namespace length_unit {
constexpr int kInches = 0;
constexpr int kMillimetres = 1;
constexpr int kPixels = 2;

// Any other code counts as pixels.
constexpr int OrPixels(int unit) { return unit == kInches || unit == kMillimetres ? unit : kPixels; }
}  // namespace length_unit

// For the conversions that cannot do without a resolution.
constexpr std::int32_t UsableDpi(std::int32_t dpi) { return dpi > 0 ? dpi : 200; }

// 0.29 x 200 comes out just below 58. Cut to 57, a length would shrink each time that it is saved.
constexpr double kRoundingSlack = 1e-6;
// Toward zero, with that slack.
std::int32_t Truncate(double value);

// printf into a string, also for the formats of the string table.
std::string Format(const char* format, ...);

// Reading skips leading blanks and stops at the first character that does not fit. A text without digits
// is 0, and a number that is too large gives the nearest 32-bit one.
std::int32_t ParseWhole(CText text);
double ParseDecimal(CText text);
std::int32_t ParseInches(CText text);
std::int32_t ParseMillimetres(CText text);  // whole ones: a fraction is ignored

std::string FormatInches(std::int32_t length, int decimals = 1);
// Whole millimetres, such that a typed number is shown again as it was typed.
std::string FormatMillimetres(std::int32_t length);

}  // namespace zyv
