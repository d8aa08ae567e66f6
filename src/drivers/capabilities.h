// What the identified scanner can do. A command set fills it when the source opens.
#pragma once

#include <array>
#include <cstdint>

#include "framework/capability.h"

namespace zyv {

class Capabilities {
public:
    static constexpr std::uint32_t kMaxOffsets = 64;

    void Clear() { *this = {}; }

    // A flag keeps whether the value is non-zero, a one-byte capability its low byte.
    void Set(Capability id, std::uint32_t value);
    // One entry of an offset list; the list's count is a capability of its own.
    void SetOffset(Capability list, std::uint32_t index, std::uint32_t value);

    // 0 for an unknown id, and for an index beyond an offset list.
    std::uint32_t Get(Capability id, std::uint32_t index = 0) const;

private:
    static constexpr std::size_t kIdLimit = 98;
    static constexpr std::size_t kOffsetLists = 4;

    std::array<std::uint32_t, kIdLimit> m_values{};
    std::array<std::array<std::uint32_t, kMaxOffsets>, kOffsetLists> m_offsets{};
};

}  // namespace zyv
