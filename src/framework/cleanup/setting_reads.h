// Reading a series of numbers from a bag, where the first failure ends the operation.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/host/bag.h"
#include "platform/status.h"

namespace zyv {

struct NumberRead {
    const char* key;
    std::uint32_t& value;  // preset with its default
};

// Answers 0 or the first error; an absent key is none.
[[nodiscard]] inline int ReadNumbers(host::Bag bag, std::initializer_list<NumberRead> reads) {
    for (const NumberRead& read : reads) {
        if (const int result = bag.Read(read.key, read.value); result < 0) return result;
    }
    return status::kOk;
}

// The store has successes other than 0.
[[nodiscard]] constexpr int ErrorOf(int storeResult) { return storeResult < 0 ? storeResult : status::kOk; }

}  // namespace zyv
