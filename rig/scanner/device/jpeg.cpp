#include <cmath>
#include <numbers>

#include "scanner/device/canvas.h"
#include "scanner/device/wire.h"

#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace rig::sim {
namespace {

constexpr int kColorQuality = 85;
constexpr int kBlock = 8;
constexpr std::uint8_t kGrayQuantizer = 8;
constexpr float kLevelShift = 128;

enum Marker : std::uint8_t {
    kFrame = 0xC0,
    kHuffman = 0xC4,
    kStart = 0xD8,
    kEnd = 0xD9,
    kScanHeader = 0xDA,
    kQuantizers = 0xDB,
    kJfif = 0xE0,
};

void Append(void* file, void* data, int size) {
    auto& bytes = *static_cast<Bytes*>(file);
    std::copy_n(static_cast<const std::uint8_t*>(data), size, std::back_inserter(bytes));
}

void AddSegment(Bytes& file, Marker marker, const Bytes& body = {}) {
    file.push_back(0xFF);
    file.push_back(marker);
    if (body.empty()) return;
    file.resize(file.size() + 2);
    Put(file, Field{file.size() - 2, 2}, body.size() + 2);
    std::ranges::copy(body, std::back_inserter(file));
}

// One table in which every symbol has a code of 8 bits. It serves the DC and the AC coefficients.
struct FlatCode {
    unsigned short codes[256][2] = {};
    Bytes symbols;

    FlatCode() {
        constexpr int kLargestSize = 11;
        for (int symbol = 0; symbol < 256; ++symbol) {
            if (symbol % 16 > kLargestSize) continue;
            codes[symbol][0] = static_cast<unsigned short>(symbols.size());
            codes[symbol][1] = 8;
            symbols.push_back(static_cast<std::uint8_t>(symbol));
        }
    }

    Bytes Definition(std::uint8_t tableClass, std::size_t count) const {
        Bytes body(17 + count);
        body[0] = tableClass;
        body[8] = static_cast<std::uint8_t>(count);
        std::copy_n(symbols.begin(), count, body.begin() + 17);
        return body;
    }
};

void AddGrayHeaders(Bytes& file, const Picture& picture, const FlatCode& code) {
    constexpr std::size_t kDcSymbols = 12;
    Bytes quantizers(1 + kBlock * kBlock, kGrayQuantizer);
    quantizers[0] = 0;
    Bytes frame{8, 0, 0, 0, 0, 1, 1, 0x11, 0};
    Put(frame, Field{1, 2}, picture.length);
    Put(frame, Field{3, 2}, picture.width);

    AddSegment(file, kStart);
    AddSegment(file, kJfif, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    AddSegment(file, kQuantizers, quantizers);
    AddSegment(file, kFrame, frame);
    AddSegment(file, kHuffman, code.Definition(0x00, kDcSymbols));
    AddSegment(file, kHuffman, code.Definition(0x10, code.symbols.size()));
    AddSegment(file, kScanHeader, {1, 1, 0, 0, 63, 0});
}

// stb always writes three components, so gray gets headers of its own around stb's block coder.
Bytes EncodeGray(const Picture& picture) {
    const FlatCode code;
    Bytes file;
    AddGrayHeaders(file, picture, code);

    // The coder's transform leaves each coefficient scaled.
    const auto scale = [](int k) {
        return k == 0 ? 1 : std::numbers::sqrt2 * std::cos(k * std::numbers::pi / 16);
    };
    float factors[kBlock * kBlock];
    for (int i = 0; i < kBlock * kBlock; ++i) {
        factors[i] =
            static_cast<float>(1 / (kGrayQuantizer * kBlock * scale(i / kBlock) * scale(i % kBlock)));
    }

    stbi__write_context writer{};
    stbi__start_write_callbacks(&writer, Append, &file);
    int bits = 0, bitCount = 0, dc = 0;
    for (int top = 0; top < picture.length; top += kBlock) {
        for (int left = 0; left < picture.width; left += kBlock) {
            float block[kBlock * kBlock];
            for (int i = 0; i < kBlock * kBlock; ++i) {
                const int y = std::min(top + i / kBlock, picture.length - 1);
                const int x = std::min(left + i % kBlock, picture.width - 1);
                block[i] = picture.pixels[y * picture.pitch + x] - kLevelShift;
            }
            dc = stbiw__jpg_processDU(&writer, &bits, &bitCount, block, kBlock, factors, dc, code.codes,
                                      code.codes);
        }
    }
    constexpr unsigned short kPadding[] = {0x7F, 7};
    stbiw__jpg_writeBits(&writer, &bits, &bitCount, kPadding);
    AddSegment(file, kEnd);
    return file;
}

}  // namespace

Bytes EncodeJpeg(const Picture& picture) {
    if (picture.mode == ColorMode::Gray) return EncodeGray(picture);
    Bytes file;
    stbi_write_jpg_to_func(Append, &file, picture.width, picture.length, 3, picture.pixels.data(),
                           kColorQuality);
    return file;
}

}  // namespace rig::sim
