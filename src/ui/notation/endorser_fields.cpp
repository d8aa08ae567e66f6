/*
 * Converts and formats offsets for the endorser dialogs, and trims or escapes their texts. Offsets
 * change units by way of inches, where millimetres pass through integer converters and so lose
 * what is finer than their steps. ConvertOffsetText and IsOffsetOverLimit both build on
 * ConvertOffset. CutToPrintedLength measures a text by its expanded dates, not by its own length.
 */
#include "ui/notation/endorser_fields.h"

#include <algorithm>
#include <cmath>

#include "ui/models/endorser_text_properties.h"
#include "ui/notation/date_tokens.h"
#include "ui/notation/numbers.h"

namespace zyv {
namespace {

using namespace length_unit;

constexpr double kHundredths = 100;
constexpr double kThousandths = 1000;

double MillimetresToInches(double value) {
    // The converter takes whole hundredths of a millimetre, so 25.4 goes in as 2540 and any finer
    // fraction is cut off.
    return MQL_HundredthMmToThousandthInch(Truncate(value * kHundredths)) / kThousandths;
}

double InchesToMillimetres(double value) {
    return MQL_ThousandthInchToHundredthMm(Truncate(value * kThousandths)) / kHundredths;
}

}  // namespace

double ConvertOffset(double value, int fromUnit, int toUnit, int dpi) {
    // Returning early spares an unchanged unit the rounding of a trip through inches.
    if (fromUnit == toUnit) return value;
    double inches = 0;
    switch (fromUnit) {
        case kInches: inches = value; break;
        case kMillimetres: inches = MillimetresToInches(value); break;
        // Without a usable resolution a pixel offset counts as 0 inches, which avoids the division
        // by zero.
        case kPixels: inches = dpi > 0 ? value / dpi : 0; break;
        default: return value;
    }
    switch (toUnit) {
        case kInches: return inches;
        case kMillimetres: return InchesToMillimetres(inches);
        case kPixels: return inches * dpi;
        default: return value;
    }
}

std::string ConvertOffsetText(CText text, int fromUnit, int toUnit, int dpi) {
    const double value = ConvertOffset(ParseDecimal(text), fromUnit, toUnit, dpi);
    return toUnit == kInches ? Format("%1.2f", value) : std::to_string(Truncate(value));
}

bool IsOffsetOverLimit(int limitUnit, int valueUnit, double value, float limit, int dpi) {
    // In the limit's own precision, so that the limit itself passes.
    return static_cast<float>(ConvertOffset(value, valueUnit, limitUnit, dpi)) > limit;
}

std::string FormatImprintPosition(std::uint16_t position, int unit, int dpi) {
    // Position 1800 is 1.5 inches: "1.50" in inches, "38" in millimetres and "300" in pixels at
    // 200 dpi.
    const double inches = position / kLengthsPerInch;
    switch (unit) {
        case kInches: return Format("%2.2f", inches);
        case kMillimetres: return std::to_string(std::lround(inches * kMillimetresPerInch));
        default: return std::to_string(Truncate(inches * dpi));
    }
}

std::string DoubleCharacter(std::string_view text, char character) {
    std::string doubled;
    // Doubling '%' turns "5%" into "5%%".
    for (const char each : text) doubled.append(each == character ? 2 : 1, each);
    return doubled;
}

std::string LastCharacters(std::string_view text, int count) {
    // A negative count is raised to 0 first; converted to size_t as it is, it would keep the whole
    // text.
    const std::size_t kept = std::min<std::size_t>(text.size(), std::max(count, 0));
    return std::string(text.substr(text.size() - kept));
}

// The text is expanded anew after each cut, because cutting into a token changes what it prints.
// "&YYYY-MM-DD" prints 10 characters; with room for 9 it becomes "&YYYY-MM-D", where only "&YYYY"
// is still replaced. A room of 0 or less empties a text that prints anything.
std::string CutToPrintedLength(std::string text, int room) {
    while (!text.empty() && std::ssize(ExpandCanonDateTokens(text)) > room) text.pop_back();
    return text;
}

}  // namespace zyv
