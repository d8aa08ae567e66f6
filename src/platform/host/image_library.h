// The host's image library: owners for its handles, and the pixel operations on a stored page.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "platform/host/image.h"

namespace zyv::host {

// The values of ImageProperty::Compression.
enum class ImageKind : std::uint32_t { Raw = 0x10, Bitonal = 0x400, Jpeg = 0x2000 };

enum class RotateCode : std::uint32_t { Quarter = 2, Half = 4, ThreeQuarters = 8 };

// A handle of the host that `Close` gives back, unless it was handed on.
template <void (*Close)(std::uint32_t)>
class Owned {
public:
    Owned() = default;
    Owned(Owned&& other) noexcept : m_handle(other.HandOver()) {}
    Owned& operator=(Owned&& other) noexcept {
        Reset(other.HandOver());
        return *this;
    }
    ~Owned() { Reset(); }

    explicit operator bool() const { return m_handle != 0; }
    std::uint32_t Handle() const { return m_handle; }
    [[nodiscard]] std::uint32_t HandOver() { return std::exchange(m_handle, 0); }
    void Reset(std::uint32_t handle = 0) {
        if (const std::uint32_t old = std::exchange(m_handle, handle)) Close(old);
    }
    // Where a library call puts a new handle.
    std::uint32_t* Receive() {
        Reset();
        return &m_handle;
    }

private:
    std::uint32_t m_handle = 0;
};

inline void CloseStoredImage(ImageHandle image) { DSKF_Release(image); }
inline void CloseWorkImage(WorkImageHandle work) { PXLImageClose(work); }

// A page in the host's image storage. It is built in the order of these operations.
class StoredImage : public Owned<CloseStoredImage> {
public:
    [[nodiscard]] int Create();
    [[nodiscard]] int CommitFormat() const;
    [[nodiscard]] int BeginWrite(bool raw, std::uint32_t pitch);
    [[nodiscard]] int WriteAll(std::span<const std::uint8_t> data);
    // On success this is a decoded copy, and the compressed page is released.
    [[nodiscard]] int Decode();

private:
    std::uint32_t m_writeContext = 0;
};

// An image opened for pixel operations.
class WorkImage : public Owned<CloseWorkImage> {
public:
    [[nodiscard]] int Load(ImageHandle page, ImageKind kind);
    [[nodiscard]] int OpenClipOf(const WorkImage& source, const ClipWords& box);
    // Grey and colour pixels must be unpacked before they can be rotated.
    [[nodiscard]] int Unpack() const;
    [[nodiscard]] int Rotate(RotateCode code) const;
    [[nodiscard]] int Store(ImageHandle page) const;

private:
    [[nodiscard]] int Dereference();

    ImageInfo* m_info = nullptr;
};

struct PropertyValue {
    ImageProperty property;
    std::uint32_t value;
};

// Sets them in order, and stops at the first failure.
[[nodiscard]] int SetImageProperties(ImageHandle image, std::initializer_list<PropertyValue> values);

// The bytes of one stored line; 0 when the library knows no such format.
std::uint32_t LinePitch(std::uint32_t width, std::uint32_t bitsPerSample, std::uint32_t samplesPerPixel);

}  // namespace zyv::host
