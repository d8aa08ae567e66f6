// ScanResultRecord: what the scanner found out about one side. Sizes and positions are in pixels.
#pragma once

#include <string_view>

#include "drivers/byte_order.h"
#include "drivers/page_ring.h"

namespace zyv {

struct ScanResultRecord {
    ScanResult bytes{};

    // Only a record with the vendor tag is the scanner's.
    bool IsTagged() const;

    std::uint8_t WindowId() const { return bytes[7]; }
    std::uint32_t ImageId() const { return bytes[8]; }
    bool IsColorOutput() const { return (bytes[9] & 0x7F) == 1; }
    bool HasSkew() const { return bytes[11] & 0x80; }
    bool ColorDetected() const { return bytes[11] & 0x04; }
    bool HasPatchCode() const { return bytes[12] & 0x40; }
    bool SizeDetected() const { return (bytes[13] & 0xC0) == 0xC0; }
    std::uint32_t PatchCode() const { return bytes[16]; }
    std::int32_t UpperLeftX() const { return Signed(17); }
    std::int32_t UpperLeftY() const { return Signed(19); }
    // The size of the image; the paper's may be smaller.
    std::uint32_t MaxWidth() const { return LoadBig(bytes, 21, 2); }
    std::uint32_t MaxLength() const { return LoadBig(bytes, 23, 2); }
    std::uint32_t DetectedWidth() const { return LoadBig(bytes, 25, 2); }
    std::uint32_t DetectedHeight() const { return LoadBig(bytes, 27, 2); }
    std::uint16_t Resolution() const { return static_cast<std::uint16_t>(LoadBig(bytes, 29, 2)); }
    std::int32_t SkewTangent() const { return Signed(35); }  // times 4095
    std::uint32_t Contrast() const { return bytes[51]; }
    std::uint32_t Brightness() const { return bytes[52]; }
    std::uint32_t ColorConfidence() const { return bytes[53]; }  // 0 to 255
    std::uint32_t Orientation() const { return bytes[54]; }
    std::uint32_t PageIndex() const { return LoadBig(bytes, 55, 4); }

    // In hundredths of a degree.
    std::int32_t SkewAngle() const;
    // The paper's size within the image, or the image's when the scanner found none.
    std::uint32_t DocumentWidth() const;
    std::uint32_t DocumentHeight() const;
    // Where the paper lies across the image: its first position << 16 | its end.
    std::uint32_t ScanRange() const;
    // What the imprinter printed.
    std::string_view AnnotationText() const;

private:
    std::int32_t Signed(std::size_t at) const { return static_cast<std::int16_t>(LoadBig(bytes, at, 2)); }
};

}  // namespace zyv
