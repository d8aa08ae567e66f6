// The host's image storage: a stored page and its numbered properties.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/host/host_api.h"

namespace zyv::host {

enum class ImageProperty : std::uint32_t {
    Width = 10,
    Length = 11,
    Pitch = 14,
    HorizontalDpi = 15,
    VerticalDpi = 16,
    SamplesPerPixel = 25,
    BitsPerSample = 26,
    DataSize = 133,
    Compression = 143,
    JpegPrecision = 144,
    ClipState = 221,
    FrontSide = 225,
};

[[nodiscard]] inline int GetImageProperty(ImageHandle image, ImageProperty property, std::uint32_t& value) {
    int result = 0;
    value = DSKF_GetProperty(image, static_cast<std::uint32_t>(property), &result);
    return result;
}

[[nodiscard]] inline int SetImageProperty(ImageHandle image, ImageProperty property, std::uint32_t value) {
    int result = 0;
    DSKF_SetProperty(image, static_cast<std::uint32_t>(property), value, &result);
    return result;
}

// Releases the image, if there is one, and clears the handle.
inline void ReleaseImage(ImageHandle& image) {
    if (image != 0) DSKF_Release(std::exchange(image, 0));
}

}  // namespace zyv::host
