/*
 * Decodes JPEG data into 8-bit samples, and cuts or turns images whose samples are packed into
 * bytes. Clipped and Rotated share one loop, Remapped, and give it a function that names the
 * source pixel for each target pixel. The source is left unchanged and the result has unpadded
 * lines. Positions are not checked here, so a clip box must already lie inside the source.
 */
#include "host/pixel_operations.h"

#include <memory>
#include <utility>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_FAILURE_STRINGS
#define STBI_NO_THREAD_LOCALS
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>

namespace rig::host {
namespace {

// An image in the source's format, each of whose pixels comes from the place that `origin` names.
template <class Origin>
Pixels Remapped(const Pixels& source, std::uint32_t width, std::uint32_t height, Origin origin) {
    Pixels target{width, height, source.bitsPerSample, source.samplesPerPixel};
    // The new bytes start as zero, which the |= below needs; unused bits at a line's end stay
    // zero.
    target.bytes.resize(target.LineBytes() * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint8_t* line = target.bytes.data() + y * target.LineBytes();
        std::size_t bit = 0;
        for (std::uint32_t x = 0; x < width; ++x) {
            const auto [fromX, fromY] = origin(x, y);
            for (std::uint32_t sample = 0; sample < source.samplesPerPixel; ++sample) {
                // With 4-bit samples, bit 0 gives a shift of 4, the high half of the byte, and bit
                // 4 a shift of 0.
                line[bit / 8] |= source.At(fromX, fromY, sample) << (8 - source.bitsPerSample - bit % 8);
                bit += source.bitsPerSample;
            }
        }
    }
    return target;
}

}  // namespace

Pixels DecodeJpeg(std::span<const std::uint8_t> data) {
    int width = 0;
    int height = 0;
    int samples = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &samples, 0),
        stbi_image_free);
    if (!decoded) return {};

    Pixels pixels{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 8,
                  static_cast<std::uint32_t>(samples)};
    pixels.bytes.assign(decoded.get(), decoded.get() + pixels.LineBytes() * pixels.height);
    return pixels;
}

Pixels Clipped(const Pixels& source, std::uint32_t left, std::uint32_t top, std::uint32_t width,
               std::uint32_t height) {
    return Remapped(source, width, height,
                    [=](std::uint32_t x, std::uint32_t y) { return std::pair(left + x, top + y); });
}

Pixels Rotated(const Pixels& source, int quarterTurns) {
    const std::uint32_t right = source.width - 1;
    const std::uint32_t bottom = source.height - 1;
    if (quarterTurns == 2) {
        return Remapped(source, source.width, source.height,
                        [=](std::uint32_t x, std::uint32_t y) { return std::pair(right - x, bottom - y); });
    }
    // A source 3 wide and 2 high has right 2 and bottom 1. One turn fills target (0, 0) from (0,
    // 1), the lower left; three turns fill it from (2, 0), the upper right.
    return Remapped(source, source.height, source.width, [=](std::uint32_t x, std::uint32_t y) {
        return quarterTurns == 1 ? std::pair(y, bottom - x) : std::pair(right - y, x);
    });
}

}  // namespace rig::host
