/*
 * Converts the picking rectangle's fields between stored pixels and text in pixels or inches.
 * FormatClipValue and ParseClipValue are the two directions, and ConvertToPixels is the inch case
 * of the latter. A resolution passes through Resolution before it is used, so none of the
 * divisions can meet a zero.
 */
#include "ui/notation/clip_text.h"

#include <algorithm>

#include "ui/notation/numbers.h"
#include "ui/saturate.h"

namespace zyv {
namespace {

double Resolution(std::int32_t dpi) { return dpi != 0 ? dpi : 1; }

std::string InchText(double inches) { return Format("%.2f", inches); }

}  // namespace

std::string FormatClipValue(std::int32_t pixels, std::int32_t savedDpi, std::int32_t dpi, bool inches) {
    // Dividing first would lose a pixel even between equal resolutions.
    const double rescaled = pixels * Resolution(dpi) / Resolution(savedDpi);
    // 300 pixels stored at 200 dpi and shown at 100 dpi become 150 pixels or 1.50 inches; for
    // inches the shown resolution cancels out.
    return inches ? InchText(rescaled / Resolution(dpi)) : std::to_string(Saturate(rescaled));
}

std::int32_t ParseClipValue(CText text, std::int32_t dpi, bool inches) {
    const double value = ParseDecimal(text);
    // Inches need the slack of Truncate, since a product such as 0.29 x 200 falls just short of a
    // whole pixel. Typed pixels involve no product.
    return inches ? Truncate(value * Resolution(dpi)) : Saturate(value);
}

std::string ConvertToInches(CText pixels, std::int32_t dpi) {
    return InchText(static_cast<float>(ParseWhole(pixels) / Resolution(dpi)));
}

std::string ConvertToPixels(CText inches, std::int32_t dpi) {
    return std::to_string(ParseClipValue(inches, dpi, true));
}

std::string StepClipValue(CText text, std::int64_t steps, bool inches) {
    constexpr double kInchStep = 0.01;
    if (inches) return InchText(std::max(0.0, ParseDecimal(text) + static_cast<double>(steps) * kInchStep));
    // The sum is formed in 64 bits and only then saturated, so a field near the 32-bit limit does
    // not wrap. "3" stepped by -5 gives 0.
    return std::to_string(std::max(0, Saturate(ParseWhole(text) + steps)));
}

}  // namespace zyv
