// Gathers the blocks of one side, finds out what they hold and makes a stored image of them. Its buffers
// are kept from side to side. One thread uses it at a time.
#pragma once

#include <cstdlib>
#include <memory>

#include "drivers/byte_order.h"
#include "platform/host/image_library.h"

namespace zyv {

// Uninitialised bytes that grow geometrically and never shrink.
class PageBuffer {
public:
    // False, with the contents kept, when there is no memory or the size needs more than 32 bits.
    [[nodiscard]] bool Reserve(std::uint64_t size);
    Bytes Contents() const { return {m_bytes.get(), m_capacity}; }

private:
    struct Free {
        void operator()(std::uint8_t* bytes) const { std::free(bytes); }
    };
    bool Resize(std::uint64_t capacity);

    std::unique_ptr<std::uint8_t, Free> m_bytes;
    std::size_t m_capacity = 0;
};

struct PixelFormat {
    std::uint32_t bitsPerSample = 1;
    std::uint32_t samplesPerPixel = 1;
    bool jpeg = false;
};

struct SideLayout {
    std::uint32_t width = 0;
    std::uint32_t length = 0;
    PixelFormat format;
    bool complement = false;  // the data came with black and white exchanged
};

struct AssembledSide {
    host::StoredImage image;
    PixelFormat format;
};

class PageAssembler {
public:
    // With `complementEarly` each raw block is inverted while it is still in the cache. It is only a guess:
    // the layout given to Store decides.
    void Begin(bool complementEarly);
    // Room for the next block; empty when there is none.
    Bytes NextBlock(std::uint32_t size);
    void Add(std::uint32_t received);
    std::uint32_t Size() const { return m_size; }

    // The scanner does not say what it sent: JPEG shows by its marker, a raw format by the amount of data.
    PixelFormat DetectFormat(std::uint32_t width, std::uint32_t length, std::uint32_t askedSamples) const;

    // A new image with the side's format, to be given to Store.
    [[nodiscard]] static int CreateImage(const PixelFormat& format, bool front, host::StoredImage& image);
    [[nodiscard]] int Store(const SideLayout& layout, std::uint32_t resolution, host::StoredImage& image);

private:
    Bytes Data() const { return m_page.Contents().first(m_size); }
    [[nodiscard]] int ArrangePixels(const SideLayout& layout, std::uint32_t pitch);

    PageBuffer m_page;
    PageBuffer m_line;
    std::uint32_t m_size = 0;
    bool m_complementEarly = false;
    bool m_complemented = false;  // all of the data so far
};

}  // namespace zyv
