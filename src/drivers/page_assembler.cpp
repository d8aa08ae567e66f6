/*
 * Collects the blocks of one side in a growing buffer, works out what they hold and writes them to
 * a host image. Begin resets the state; then NextBlock hands out room behind the data and Add
 * counts the bytes that arrived there, so an Add belongs to the NextBlock before it. DetectFormat
 * judges the gathered data, CreateImage makes the image from that format, and Store sets the
 * sizes, arranges the pixels in place and writes them. m_complemented ties the two halves
 * together: Add notes whether it has inverted the data, and ArrangePixels inverts only where that
 * differs from the layout.
 */
#include "drivers/page_assembler.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "drivers/pixel_passes.h"
#include "platform/status.h"

namespace zyv {
namespace {

using host::ImageProperty;

constexpr std::uint64_t kMaxBufferSize = std::numeric_limits<std::uint32_t>::max();

// The JFIF application marker, which follows the two bytes that start the image.
constexpr std::uint8_t kJfifMarker[] = {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00};
constexpr std::size_t kJfifMarkerAt = 2;
constexpr std::size_t kJfifHeadSize = kJfifMarkerAt + sizeof kJfifMarker;
constexpr std::uint8_t kStartOfFrame[] = {0xFF, 0xC0};
// Marker 2, segment length 2, precision 1, height 2 and width 2 bytes come first, which makes 9.
constexpr std::size_t kComponentCountAt = 9;  // counted from the start-of-frame marker

constexpr PixelFormat kBitonal{1, 1};
constexpr PixelFormat kGray{8, 1};
constexpr PixelFormat kColor{8, 3};
constexpr std::uint32_t kJpegBits = 8;

bool IsJfif(ConstBytes data) {
    return data.size() >= kJfifHeadSize &&
           std::ranges::equal(data.subspan(kJfifMarkerAt, sizeof kJfifMarker), kJfifMarker);
}

std::optional<std::uint32_t> JpegComponents(ConstBytes data) {
    // Needs the 11 bytes that IsJfif has checked. Without a match the search ends at the end of
    // the data, so countAt lies past it and the result is nullopt.
    const auto frame = std::ranges::search(data.subspan(kJfifHeadSize), kStartOfFrame).begin();
    const std::size_t countAt = frame - data.begin() + kComponentCountAt;
    if (countAt >= data.size()) return std::nullopt;
    return data[countAt];
}

// The format whose size is nearest to what came.
PixelFormat GuessRawFormat(std::uint64_t size, std::uint64_t pixels) {
    // With 8000 pixels the formats take 1000, 8000 and 24000 bytes, and the borders lie halfway,
    // at 4500 and 16000. So 4499 is bitonal, 4500 to 15999 gray, and 16000 colour. The branches
    // keep the unsigned subtractions from wrapping.
    if (size < pixels) return pixels - size <= (pixels - pixels / 8) / 2 ? kGray : kBitonal;
    return size - pixels < pixels ? kGray : kColor;
}

}  // namespace

bool PageBuffer::Reserve(std::uint64_t size) {
    if (size <= m_capacity) return true;
    // Also keeps the clamp below valid, whose lower bound must not exceed its upper one. From a
    // capacity of 100, a need of 150 gives 200, and a need of 500 gives 500.
    if (size > kMaxBufferSize) return false;
    // In the host's 32-bit address space the exact size may still fit where the double does not.
    return Resize(std::clamp(2 * std::uint64_t{m_capacity}, size, kMaxBufferSize)) || Resize(size);
}

bool PageBuffer::Resize(std::uint64_t capacity) {
    void* moved = std::realloc(m_bytes.get(), static_cast<std::size_t>(capacity));
    if (!moved) return false;
    // realloc has already disposed of the old block, so the pointer is given up without freeing
    // it. On failure, above, the old block is intact and still owned.
    std::ignore = m_bytes.release();
    m_bytes.reset(static_cast<std::uint8_t*>(moved));
    m_capacity = static_cast<std::size_t>(capacity);
    return true;
}

void PageAssembler::Begin(bool complementEarly) {
    m_size = 0;
    m_complementEarly = complementEarly;
    m_complemented = false;
}

Bytes PageAssembler::NextBlock(std::uint32_t size) {
    // The sum is made in 64 bits so that it cannot wrap before Reserve refuses it. Growing may
    // move the buffer, which ends the life of spans handed out earlier.
    if (!m_page.Reserve(std::uint64_t{m_size} + size)) return {};
    return m_page.Contents().subspan(m_size, size);
}

void PageAssembler::Add(std::uint32_t received) {
    const Bytes block = m_page.Contents().subspan(m_size, received);
    // Decided once, on the first block that has bytes, so that the whole side is treated alike. A
    // first block under 11 bytes is too short to rule out JPEG, and then nothing is inverted
    // early.
    if (m_size == 0) m_complemented = m_complementEarly && received >= kJfifHeadSize && !IsJfif(block);
    if (m_complemented) Complement(block);
    m_size += received;
}

PixelFormat PageAssembler::DetectFormat(std::uint32_t width, std::uint32_t length,
                                        std::uint32_t askedSamples) const {
    // Data that Add inverted has already been found not to be JFIF.
    if (!m_complemented && IsJfif(Data())) {
        return {kJpegBits, JpegComponents(Data()).value_or(askedSamples), true};
    }
    return GuessRawFormat(m_size, std::uint64_t{width} * length);
}

int PageAssembler::CreateImage(const PixelFormat& format, bool front, host::StoredImage& image) {
    if (const int result = image.Create()) return result;
    const auto kind = static_cast<std::uint32_t>(format.jpeg ? host::ImageKind::Jpeg : host::ImageKind::Raw);
    int result = host::SetImageProperties(
        image.Handle(), {{ImageProperty::FrontSide, front}, {ImageProperty::Compression, kind}});
    if (result == status::kOk && format.jpeg) {
        result = host::SetImageProperty(image.Handle(), ImageProperty::JpegPrecision, kJpegBits);
    }
    if (result != status::kOk) return result;
    return host::SetImageProperties(image.Handle(),
                                    {{ImageProperty::BitsPerSample, format.bitsPerSample},
                                     {ImageProperty::SamplesPerPixel, format.samplesPerPixel}});
}

int PageAssembler::Store(const SideLayout& layout, std::uint32_t resolution, host::StoredImage& image) {
    if (const int result = host::SetImageProperties(
            image.Handle(),
            {{ImageProperty::HorizontalDpi, resolution}, {ImageProperty::VerticalDpi, resolution}})) {
        return result;
    }
    if (const int result = image.CommitFormat()) return result;

    const PixelFormat& format = layout.format;
    const std::uint32_t pitch = host::LinePitch(layout.width, format.bitsPerSample, format.samplesPerPixel);
    // ArrangePixels divides by the pitch, so 0 must not get past here.
    if (layout.width == 0 || pitch == 0) return status::kEmptyImage;
    if (const int result =
            host::SetImageProperties(image.Handle(), {{ImageProperty::Pitch, pitch},
                                                      {ImageProperty::Width, layout.width},
                                                      {ImageProperty::Length, layout.length}})) {
        return result;
    }
    if (const int result = image.BeginWrite(!format.jpeg, pitch)) return result;
    // Works in the buffer itself, so it must run before the write and only once for the gathered
    // data.
    if (const int result = ArrangePixels(layout, pitch)) return result;
    return image.WriteAll(Data());
}

int PageAssembler::ArrangePixels(const SideLayout& layout, std::uint32_t pitch) {
    const bool flip = layout.complement != m_complemented;
    Bytes rest = Data();
    if (!layout.format.jpeg && layout.format.samplesPerPixel == kColor.samplesPerPixel) {
        // The size comes from the scanner, and may promise more lines than it sent.
        const std::uint32_t lines = std::min(layout.length, m_size / pitch);
        if (!m_line.Reserve(pitch)) return status::kOutOfMemory;
        InterleavePlanes(rest.first(lines * pitch), m_line.Contents().first(pitch), flip);
        // What follows the whole lines is not interleaved, only inverted if need be. With a pitch
        // of 300, 1000 bytes and a length of 10, that is 3 lines and a rest of 100 bytes.
        rest = rest.subspan(lines * pitch);
    }
    if (flip) Complement(rest);
    return status::kOk;
}

}  // namespace zyv
