/*
 * Translates between page fields and the integers that the models store. Zone values are kept in
 * 1/1200 inch and are converted by unit, with anything but inches and millimetres treated as
 * pixels. The remaining functions are independent of each other and of any state. Their sums are
 * widened to 64 bits where 32 could overflow, and cut back at the end.
 */
#include "ui/notation/page_values.h"

#include <algorithm>
#include <cstdlib>

#include "ui/saturate.h"

namespace zyv {
namespace {

constexpr auto kInch = static_cast<std::int64_t>(kLengthsPerInch);

constexpr std::int32_t kNegativeBoth = 1;
constexpr std::int32_t kNegativeFront = 2;
constexpr std::int32_t kNegativeBack = 4;

}  // namespace

int CorrectJpegQuality(std::int32_t typed) {
    // The sign is dropped before clamping: -85 gives 85, 0 gives 1 and 250 gives 100. Widening
    // comes first because the lowest 32-bit number has no positive counterpart.
    return std::clamp(Saturate(std::abs(std::int64_t{typed})), kLowestJpegQuality, kHighestJpegQuality);
}

std::string FormatZoneValue(std::int32_t length, int unit, std::int32_t dpi) {
    constexpr int kDecimals = 2;
    switch (unit) {
        case length_unit::kInches: return FormatInches(length, kDecimals);
        case length_unit::kMillimetres: return FormatMillimetres(length);
        // Multiplying before dividing keeps the precision: 96 at 200 dpi is 16 pixels, and
        // ParseZoneValue turns 16 back into 96.
        default: return std::to_string(Saturate(std::int64_t{length} * UsableDpi(dpi) / kInch));
    }
}

std::int32_t ParseZoneValue(CText text, int unit, std::int32_t dpi) {
    switch (unit) {
        case length_unit::kInches: return ParseInches(text);
        case length_unit::kMillimetres: return ParseMillimetres(text);
        default: return Saturate(ParseWhole(text) * kInch / UsableDpi(dpi));
    }
}

NegativeSides DecodeNegativeImage(std::int32_t setting) {
    // The value for both sides is a bit of its own, so 1 and 6 both decode to front and back;
    // EncodeNegativeImage writes that state as 1.
    return {.front = (setting & (kNegativeBoth | kNegativeFront)) != 0,
            .back = (setting & (kNegativeBoth | kNegativeBack)) != 0};
}

std::int32_t EncodeNegativeImage(NegativeSides sides) {
    if (sides.front) return sides.back ? kNegativeBoth : kNegativeFront;
    return sides.back ? kNegativeBack : 0;
}

std::int32_t ThresholdPercent(std::int32_t threshold) {
    constexpr std::int64_t kLevels = 256;
    // Adding half of the divisor rounds to the nearest: 255 gives 25628 / 256, which is 100, where
    // plain division would give 99.
    return Saturate((std::int64_t{threshold} * 100 + kLevels / 2) / kLevels);
}

std::int32_t RescaleRange(std::int32_t value, int inMinimum, int inMaximum, int outMinimum, int outMaximum) {
    const std::int64_t span = inMaximum - inMinimum;
    // Half the span is added to round. Mapping 128 from 0..255 to 100..0 gives (12800 + 127) / 255
    // = 50, which is then subtracted from 100.
    const std::int64_t distance =
        ((std::int64_t{value} - inMinimum) * std::abs(outMaximum - outMinimum) + span / 2) / span;
    const std::int32_t result = Saturate(outMinimum + (outMinimum > outMaximum ? -distance : distance));
    // std::clamp needs its lower bound first, so the bounds are sorted for a range that runs
    // downwards.
    return std::clamp(result, std::min(outMinimum, outMaximum), std::max(outMinimum, outMaximum));
}

}  // namespace zyv
