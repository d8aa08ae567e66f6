// The texts of the picking rectangle's fields: whole pixels, or inches with two decimals.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text.h"

namespace zyv {

// Any other code counts as pixels.
namespace clip_unit {
constexpr int kInches = 0;
constexpr int kPixels = 1;
}  // namespace clip_unit

// In all of these a resolution of 0 counts as 1, and a text without a number as 0.

// `pixels` were stored at `savedDpi`, and are shown at `dpi`.
std::string FormatClipValue(std::int32_t pixels, std::int32_t savedDpi, std::int32_t dpi, bool inches);
// In pixels at `dpi`.
std::int32_t ParseClipValue(CText text, std::int32_t dpi, bool inches);

std::string ConvertToInches(CText pixels, std::int32_t dpi);
std::string ConvertToPixels(CText inches, std::int32_t dpi);

// Adds so many pixels or hundredths of an inch. Stops at 0.
std::string StepClipValue(CText text, std::int64_t steps, bool inches);

}  // namespace zyv
