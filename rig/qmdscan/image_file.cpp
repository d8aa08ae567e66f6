#include "qmdscan/image_file.h"

#include <stdexcept>

#include "host/images.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace rig::qmdscan {
namespace {

// Trying every filter on every line, as the encoder would, takes several times as long.
constexpr int kLineAboveFilter = 2;

// The encoder takes 8-bit samples only.
host::Pixels BitonalToGray(const host::Pixels& bitonal) {
    host::Pixels gray{bitonal.width, bitonal.height};
    gray.bytes.reserve(gray.LineBytes() * gray.height);
    for (std::uint32_t y = 0; y < gray.height; ++y) {
        for (std::uint32_t x = 0; x < gray.width; ++x) gray.bytes.push_back(bitonal.At(x, y) ? 0x00 : 0xFF);
    }
    return gray;
}

std::string EncodePng(const host::Pixels& pixels) {
    std::string png;
    const auto append = [](void* file, void* data, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
    };
    stbi_write_force_png_filter = kLineAboveFilter;
    if (pixels.bytes.empty() || pixels.bitsPerSample != 8 ||
        !stbi_write_png_to_func(append, &png, pixels.width, pixels.height, pixels.samplesPerPixel,
                                pixels.bytes.data(), 0)) {
        throw std::runtime_error("the module delivered an image that cannot be read");
    }
    return png;
}

}  // namespace

ImageFile EncodeImage(std::uint32_t image) {
    if (host::IsJpeg(image)) {
        const std::vector<std::uint8_t> jpeg = host::ImageData(image);
        return {".jpg", {jpeg.begin(), jpeg.end()}};
    }
    host::Pixels pixels = host::ImagePixels(image);
    if (pixels.bitsPerSample == 1) pixels = BitonalToGray(pixels);
    return {".png", EncodePng(pixels)};
}

}  // namespace rig::qmdscan
