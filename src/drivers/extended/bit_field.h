// BitField: the place of a value in a parameter block, from one bit to four bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "drivers/byte_order.h"

namespace zyv {

struct BitField {
    std::size_t at;
    unsigned shift = 0;
    unsigned bits = 8;

    constexpr std::size_t Width() const { return (shift + bits + 7) / 8; }
    constexpr std::uint32_t Mask() const { return ~std::uint32_t{0} >> (32 - bits) << shift; }

    // `word` is the value of the Width() bytes at `at`. What does not fit the field is dropped.
    constexpr std::uint32_t Extract(std::uint32_t word) const { return (word & Mask()) >> shift; }
    constexpr std::uint32_t Insert(std::uint32_t word, std::uint32_t value) const {
        return (word & ~Mask()) | (value << shift & Mask());
    }

    // For a block that holds its values low byte first.
    void StoreIn(Bytes block, std::uint32_t value) const {
        StoreLittle(block, at, Width(), Insert(LoadLittle(block, at, Width()), value));
    }
};

constexpr BitField BitAt(std::size_t at, unsigned bit) { return {at, bit, 1}; }
constexpr BitField BytesAt(std::size_t at, unsigned count) { return {at, 0, 8 * count}; }

}  // namespace zyv
