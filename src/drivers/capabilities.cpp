#include "drivers/capabilities.h"

#include <algorithm>

namespace zyv {
namespace {

using enum Capability;

// Every other id is a flag.
constexpr Capability kWords[] = {PolarRotation,     Clip,         ColorDropout,        Jpeg,
                                 JpegYuv,           Endorser,     FormatStringMax,     Duplex,
                                 MultifeedSensors,  OffsetCount1, OffsetCount2,        OffsetCount3,
                                 OffsetCount4,      AdfTimeout,   SleepTimeoutMaximum, MaxDocumentLength,
                                 AdfElevatorMaximum};
constexpr Capability kBytes[] = {RaggedEdgeSizeMin, RaggedEdgeSizeMax, CharMaxSizeCode,
                                 CharMaxSpacing,    VirtualImprinters, ImageProcessingLevel};

constexpr std::size_t IndexOf(Capability id) { return static_cast<std::uint32_t>(id); }
constexpr bool IsOffsetList(Capability id) { return id >= OffsetList1 && id <= OffsetList4; }
constexpr std::size_t ListNumber(Capability list) { return IndexOf(list) - IndexOf(OffsetList1); }

std::uint32_t Narrow(Capability id, std::uint32_t value) {
    if (std::ranges::count(kWords, id)) return value;
    if (std::ranges::count(kBytes, id)) return static_cast<std::uint8_t>(value);
    return value != 0;
}

}  // namespace

void Capabilities::Set(Capability id, std::uint32_t value) { m_values.at(IndexOf(id)) = Narrow(id, value); }

void Capabilities::SetOffset(Capability list, std::uint32_t index, std::uint32_t value) {
    if (index < kMaxOffsets) m_offsets.at(ListNumber(list))[index] = value;
}

std::uint32_t Capabilities::Get(Capability id, std::uint32_t index) const {
    if (!IsOffsetList(id)) return IndexOf(id) < kIdLimit ? m_values[IndexOf(id)] : 0;

    const std::size_t list = ListNumber(id);
    const std::uint32_t count = std::min(m_values[IndexOf(OffsetCount1) + list], kMaxOffsets);
    return index < count ? m_offsets[list][index] : 0;
}

}  // namespace zyv
