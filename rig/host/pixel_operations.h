// Inside the stand-in host: decoding, cutting and turning pixels.
#pragma once

#include <span>

#include "host/images.h"

namespace rig::host {

// No pixels when the data are not JPEG.
Pixels DecodeJpeg(std::span<const std::uint8_t> data);
// The rectangle must lie inside the source.
Pixels Clipped(const Pixels& source, std::uint32_t left, std::uint32_t top, std::uint32_t width,
               std::uint32_t height);
// Clockwise, by 1 to 3 quarter turns.
Pixels Rotated(const Pixels& source, int quarterTurns);

}  // namespace rig::host
