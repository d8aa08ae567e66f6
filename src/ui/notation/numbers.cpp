/*
 * Reads and writes the numbers and lengths that the other notation code shares. Parsing goes
 * through the C library's lenient conversions and then Saturate, so out-of-range input ends at a
 * 32-bit limit. The inch and millimetre pairs are tuned so that a typed length comes back
 * unchanged after being stored in whole 1/1200 inch.
 */
#include "ui/notation/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "ui/saturate.h"

namespace zyv {

std::int32_t Truncate(double value) { return Saturate(value + std::copysign(kRoundingSlack, value)); }

std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // The first call only measures. It uses up the argument list, which is why that is started
    // again for the second call.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // vsnprintf returns a negative number on failure, which becomes an empty text here.
    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    // The extra byte is for the terminating null, which lands on the one that the string already
    // has.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::int32_t ParseWhole(CText text) { return Saturate(std::strtoll(text.c_str(), nullptr, 10)); }

double ParseDecimal(CText text) { return std::strtod(text.c_str(), nullptr); }

std::int32_t ParseInches(CText text) {
    // Rounding to single precision is what makes 2.3 inches 2760 and not 2759.
    const auto inches = static_cast<float>(ParseDecimal(text));
    // The product is a double again, 2759.99994 for 2.3 inches; this second cast is what rounds it
    // to 2760 before the fraction is dropped.
    return Saturate(static_cast<float>(inches * kLengthsPerInch));
}

std::int32_t ParseMillimetres(CText text) {
    return Saturate(ParseWhole(text) * kLengthsPerInch / kMillimetresPerInch);
}

std::string FormatInches(std::int32_t length, int decimals) {
    return Format("%.*f", decimals, static_cast<float>(length / kLengthsPerInch));
}

std::string FormatMillimetres(std::int32_t length) {
    // 127 mm are 6000 lengths. Reading cut off less than one length, which is given back here.
    constexpr std::int64_t kMillimetres = 127;
    constexpr std::int64_t kLengths = 6000;
    // 10 mm are stored as 472, cut from 472.44. Then 127 x 472 + 126 is 60070, which divided by
    // 6000 gives 10 again; without the 126 it would be 9.
    return std::to_string((kMillimetres * length + kMillimetres - 1) / kLengths);
}

}  // namespace zyv
