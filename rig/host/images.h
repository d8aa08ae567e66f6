// The stand-in image storage, from the host's side. Lines are padded to whole bytes; the first pixel is in
// the highest bits. Rotation is clockwise. Storing a work image leaves width and length to the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace rig::host {

// The properties that ImageProperty knows.
namespace property {
constexpr std::uint32_t kWidth = 10;
constexpr std::uint32_t kLength = 11;
constexpr std::uint32_t kPitch = 14;
constexpr std::uint32_t kHorizontalDpi = 15;
constexpr std::uint32_t kVerticalDpi = 16;
constexpr std::uint32_t kSamplesPerPixel = 25;
constexpr std::uint32_t kBitsPerSample = 26;
constexpr std::uint32_t kDataSize = 133;
constexpr std::uint32_t kCompression = 143;
}  // namespace property

struct Pixels {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitsPerSample = 8;
    std::uint32_t samplesPerPixel = 1;
    std::vector<std::uint8_t> bytes;  // `height` lines of LineBytes()

    std::size_t LineBytes() const { return (std::size_t{width} * bitsPerSample * samplesPerPixel + 7) / 8; }
    unsigned At(std::uint32_t x, std::uint32_t y, std::uint32_t sample = 0) const {
        const std::size_t bit = (std::size_t{x} * samplesPerPixel + sample) * bitsPerSample;
        return bytes[y * LineBytes() + bit / 8] >> (8 - bitsPerSample - bit % 8) &
               ((1u << bitsPerSample) - 1);
    }
    bool operator==(const Pixels&) const = default;
};

bool IsLiveImage(std::uint32_t image);
bool IsImageInBag(std::uint32_t image);
int LiveImageCount();  // those in bags included

// Empty for an unknown image or a property that nobody set.
std::optional<std::uint32_t> ImageProperty(std::uint32_t image, std::uint32_t property);
bool IsJpeg(std::uint32_t image);
// The bytes as they were written.
std::vector<std::uint8_t> ImageData(std::uint32_t image);
// JPEG is decoded; of raw data, the whole lines that are there. No pixels when the image is unreadable.
Pixels ImagePixels(std::uint32_t image);

// A raw image, which the caller owns.
std::uint32_t MakeImage(Pixels pixels, std::uint32_t horizontalDpi = 200, std::uint32_t verticalDpi = 200);
// Does nothing for an image that is gone or in a bag.
void DiscardImage(std::uint32_t image);

// Makes PXLImageWidthToAlignPitch round up to this many bytes instead of 1.
void SetPitchAlignment(std::uint32_t bytes);

}  // namespace rig::host
