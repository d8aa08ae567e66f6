/*
 * Keeps an imprinter offset in pixels and converts to the dialog's unit only when reading or
 * writing text. Load forces a stored text into the range, whereas Parse reports a typed one that
 * lies outside and leaves the old value alone. The upper limit is rounded down to what the unit
 * can show, so that the text offered as the maximum is accepted when it is typed back.
 */
#include "ui/notation/imprinter_offset.h"

#include <algorithm>
#include <cmath>

#include "ui/notation/numbers.h"

namespace zyv {
namespace {

constexpr double kLeftMaximumInches = 25.5;
constexpr double kPixelMargin = 2;
constexpr double kTenthsPerInch = 10;

}  // namespace

ImprinterOffset ImprinterOffset::Left(int dpi) {
    return {UsableDpi(dpi), kLeftMaximumInches * UsableDpi(dpi)};
}

ImprinterOffset ImprinterOffset::Top(int dpi, float maximumPixels) { return {UsableDpi(dpi), maximumPixels}; }

void ImprinterOffset::Load(CText text, int unit) {
    // The order of the arguments matters: std::max returns its first one when the other is not a
    // number, so a stored "nan" loads as 0.
    m_value = std::min(std::max(0.0, ParseDecimal(text) * PixelsPer(unit)), m_maximum);
}

ImprinterOffset::Check ImprinterOffset::Parse(CText text, int unit) {
    const double value = ParseDecimal(text) * PixelsPer(unit);
    // A NaN fails both range comparisons and would otherwise be taken as within the range.
    if (value < 0 || std::isnan(value)) return Check::Below;
    if (value > Maximum(unit) + kRoundingSlack) return Check::Above;
    m_value = value;
    return Check::Within;
}

double ImprinterOffset::PixelsPer(int unit) const {
    switch (unit) {
        case length_unit::kInches: return m_dpi;
        case length_unit::kMillimetres: return m_dpi / kMillimetresPerInch;
        default: return 1;
    }
}

// Millimetres and pixels are whole numbers.
double ImprinterOffset::Maximum(int unit) const {
    if (unit == length_unit::kInches) return m_maximum;
    // At 200 dpi the left maximum of 5100 pixels is 647.7 mm, so the limit is 647 mm, or about
    // 5094.5 pixels.
    return std::floor(m_maximum / PixelsPer(unit) + kRoundingSlack) * PixelsPer(unit);
}

double ImprinterOffset::ShownMaximum(int unit) const {
    switch (unit) {
        // Rounded up, the text of the maximum would itself be refused.
        case length_unit::kInches:
            // Rounds down to a tenth: 1116 pixels at 200 dpi are 5.58 inches, which gives 5.5
            // inches or 1100 pixels.
            return std::floor(m_maximum * kTenthsPerInch / m_dpi + kRoundingSlack) * m_dpi / kTenthsPerInch;
        case length_unit::kPixels: return std::max(Maximum(unit) - kPixelMargin, 0.0);
        default: return Maximum(unit);
    }
}

std::string ImprinterOffset::Text(int unit) const {
    // Parse accepts inches up to the exact maximum, so a value of 5.58 would print as "5.6"; the
    // cap makes it "5.5".
    return TextOf(unit == length_unit::kInches ? std::min(m_value, ShownMaximum(unit)) : m_value, unit);
}

std::string ImprinterOffset::TextOf(double pixels, int unit) const {
    return Format(unit == length_unit::kInches ? "%.1f" : "%.0f", pixels / PixelsPer(unit));
}

}  // namespace zyv
