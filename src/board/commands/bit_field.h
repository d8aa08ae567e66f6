// A run of bits in a byte or word of a board packet.
#pragma once

#include <cstdint>

namespace zyv {

struct WordBits {
    unsigned first;
    unsigned count = 1;

    constexpr std::uint32_t Mask() const { return (1u << count) - 1; }
    constexpr std::uint32_t Of(std::uint32_t word) const { return word >> first & Mask(); }

    // Keeps the bits of `value` that fit, and answers whether the packet has changed. The whole value is
    // compared, so one that does not fit counts as a change every time.
    template <class Word>
    constexpr bool Store(Word& word, std::uint32_t value) const {
        const bool changed = Of(word) != value;
        word = static_cast<Word>((word & ~(Mask() << first)) | (value & Mask()) << first);
        return changed;
    }
};

constexpr WordBits kLowByte{0, 8};
constexpr WordBits kHighByte{8, 8};
constexpr WordBits kWholeWord{0, 16};

}  // namespace zyv
