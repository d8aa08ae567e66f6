// Brings a number that was computed wide back to 32 bits.
#pragma once

#include <cstdint>
#include <limits>

namespace zyv {

// Truncates toward zero; what does not fit gives the nearest limit, and "not a number" gives 0.
template <class Wide>
constexpr std::int32_t Saturate(Wide value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (value >= static_cast<Wide>(Limits::max())) return Limits::max();
    if (value > static_cast<Wide>(Limits::min())) return static_cast<std::int32_t>(value);
    return value < 0 ? Limits::min() : 0;
}

}  // namespace zyv
