#include "ui/notation/imprinter_offset.h"

#include <algorithm>
#include <cmath>

#include "ui/models/endorser_text_properties.h"
#include "ui/notation/numbers.h"

namespace zyv {
namespace {

constexpr int kDefaultDpi = 200;
constexpr double kLeftMaximumInches = 25.5;
constexpr double kPixelMargin = 2;
// A length that is exactly on a limit may come out a hair beside it.
constexpr double kRoundingSlack = 1e-6;

double UsableDpi(int dpi) { return dpi > 0 ? dpi : kDefaultDpi; }

}  // namespace

ImprinterOffset ImprinterOffset::Left(int dpi) {
    return {UsableDpi(dpi), kLeftMaximumInches * UsableDpi(dpi)};
}

ImprinterOffset ImprinterOffset::Top(int dpi, float maximumPixels) { return {UsableDpi(dpi), maximumPixels}; }

void ImprinterOffset::Load(CText text, int unit) {
    m_value = std::min(std::max(0.0, ParseDecimal(text) * PixelsPer(unit)), m_maximum);
}

ImprinterOffset::Check ImprinterOffset::Parse(CText text, int unit) {
    const double value = ParseDecimal(text) * PixelsPer(unit);
    if (value < 0 || std::isnan(value)) return Check::Below;
    if (value > Maximum(unit) + kRoundingSlack) return Check::Above;
    m_value = value;
    return Check::Within;
}

double ImprinterOffset::PixelsPer(int unit) const {
    switch (unit) {
        case offset_unit::kInches: return m_dpi;
        case offset_unit::kMillimetres: return m_dpi / kMillimetresPerInch;
        default: return 1;
    }
}

// Millimetres and pixels are whole numbers.
double ImprinterOffset::Maximum(int unit) const {
    if (unit == offset_unit::kInches) return m_maximum;
    return std::floor(m_maximum / PixelsPer(unit) + kRoundingSlack) * PixelsPer(unit);
}

double ImprinterOffset::ShownMaximum(int unit) const {
    return unit == offset_unit::kPixels ? std::max(Maximum(unit) - kPixelMargin, 0.0) : Maximum(unit);
}

std::string ImprinterOffset::TextOf(double pixels, int unit) const {
    return Format(unit == offset_unit::kInches ? "%.1f" : "%.0f", pixels / PixelsPer(unit));
}

}  // namespace zyv
