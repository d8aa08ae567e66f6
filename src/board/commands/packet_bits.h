// Runs of bits in a byte or a word of a board packet.
#pragma once

#include "drivers/extended/bit_field.h"

namespace zyv {

constexpr BitField PacketBits(unsigned first, unsigned count = 1) { return {0, first, count}; }

constexpr BitField kLowByte = PacketBits(0, 8);
constexpr BitField kHighByte = PacketBits(8, 8);
constexpr BitField kWholeWord = PacketBits(0, 16);

// Keeps the bits of `value` that fit, and answers whether the packet has changed. The whole value is
// compared, so one that does not fit counts as a change every time.
template <class Word>
constexpr bool StoreCompared(Word& word, BitField field, std::uint32_t value) {
    const bool changed = field.Extract(word) != value;
    word = static_cast<Word>(field.Insert(word, value));
    return changed;
}

}  // namespace zyv
