// Multi-byte fields of parameter blocks. The scanners' are big-endian, the board's little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zyv {

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

constexpr std::uint16_t Swap16(std::uint16_t value) {
    return static_cast<std::uint16_t>(value << 8 | value >> 8);
}

constexpr std::uint32_t Swap32(std::uint32_t value) {
    return std::uint32_t{Swap16(static_cast<std::uint16_t>(value))} << 16 |
           Swap16(static_cast<std::uint16_t>(value >> 16));
}

// A field of `width` bytes, 1 to 4, that starts at byte `at` of the block.
constexpr std::uint32_t LoadBig(ConstBytes block, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | block[at + i];
    return value;
}

constexpr std::uint32_t LoadLittle(ConstBytes block, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) value = value << 8 | block[at + i];
    return value;
}

// What does not fit the field is dropped.
constexpr void StoreBig(Bytes block, std::size_t at, std::size_t width, std::uint32_t value) {
    for (std::size_t i = width; i-- > 0; value >>= 8) block[at + i] = static_cast<std::uint8_t>(value);
}

constexpr void StoreLittle(Bytes block, std::size_t at, std::size_t width, std::uint32_t value) {
    for (std::size_t i = 0; i < width; ++i, value >>= 8) block[at + i] = static_cast<std::uint8_t>(value);
}

}  // namespace zyv
