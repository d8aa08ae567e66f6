// WindowData: the parameters of SET WINDOW, a header and one descriptor for each side. Multi-byte fields
// are held low byte first; only the copy that goes to the scanner is big-endian.
#pragma once

#include <array>

#include "drivers/byte_order.h"

namespace zyv {

enum class Side : std::uint32_t { Front = 1, Back = 2 };

// The scan area is measured in these.
constexpr std::uint32_t kUnitsPerInch = 1200;

constexpr std::uint32_t RoundDown(std::uint32_t value, std::uint32_t step) { return value - value % step; }
constexpr std::uint32_t RoundUp(std::uint32_t value, std::uint32_t step) {
    return RoundDown(value + step - 1, step);
}

// The fields that the descriptors of every command set share.
namespace descriptor {

struct Field {
    std::size_t at;
    std::size_t width;
};

constexpr Field kWindowId{0, 1};
constexpr Field kResolutionX{2, 2};
constexpr Field kResolutionY{4, 2};
constexpr Field kUpperLeftX{6, 4};
constexpr Field kUpperLeftY{10, 4};
constexpr Field kWidth{14, 4};  // 1/1200 inch
constexpr Field kLength{18, 4};
constexpr Field kBrightness{22, 1};
constexpr Field kThreshold{23, 1};
constexpr Field kContrast{24, 1};
constexpr Field kComposition{25, 1};
constexpr Field kBitsPerPixel{26, 1};
constexpr Field kHalftone{27, 2};
constexpr Field kPadding{29, 1};
constexpr Field kBitOrdering{30, 2};
constexpr Field kCompressionType{32, 1};
constexpr Field kCompressionArgument{33, 1};
constexpr std::size_t kVendorArea = 40;

}  // namespace descriptor

struct WindowData {
    static constexpr std::size_t kHeaderSize = 8;
    static constexpr std::size_t kMaxDescriptorSize = 136;
    static constexpr std::size_t kMaxSize = kHeaderSize + 2 * kMaxDescriptorSize;
    static constexpr descriptor::Field kDescriptorLength{6, 2};  // in the header

    std::array<std::uint8_t, kMaxSize> bytes{};
    std::uint32_t WinDataSize = 0;  // the header and both descriptors

    std::uint32_t DescriptorLength() const {
        return LoadLittle(bytes, kDescriptorLength.at, kDescriptorLength.width);
    }
    void SetDescriptorLength(std::uint32_t length) {
        StoreLittle(bytes, kDescriptorLength.at, kDescriptorLength.width, length);
    }

    // The back's descriptor lies where the header's descriptor length puts it.
    std::size_t OffsetOf(Side side) const {
        return kHeaderSize + (side == Side::Back ? DescriptorLength() : 0);
    }
    Bytes Descriptor(Side side) { return Bytes(bytes).subspan(OffsetOf(side), DescriptorLength()); }

    std::uint32_t Get(descriptor::Field field, Side side = Side::Front) const {
        return LoadLittle(bytes, OffsetOf(side) + field.at, field.width);
    }
    void Set(descriptor::Field field, std::uint32_t value, Side side = Side::Front) {
        StoreLittle(bytes, OffsetOf(side) + field.at, field.width, value);
    }
};

}  // namespace zyv
