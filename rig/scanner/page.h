// The pictures on the simulated sheets. Each shows a code strip along the top edge, an arrow that points
// up, its sheet number and side, a red patch on the left, a blue one on the right, and lines of "text".
#pragma once

#include <optional>

#include "scanner/exchange.h"

namespace rig::sim {

enum class Side { Front, Back };
enum class ColorMode { Bitonal, Gray, Color };

struct SideId {
    int sheet = 0;  // counts from 1 since the scanner was attached
    Side side = Side::Front;

    bool operator==(const SideId&) const = default;
};

struct PageFormat {
    int width = 0;  // in pixels as delivered, so after the turns
    int length = 0;
    ColorMode mode = ColorMode::Gray;
    int dpi = 0;
    bool jpeg = false;
    int turns = 0;  // clockwise quarter turns

    bool operator==(const PageFormat&) const = default;
};

// Pixels as a host image holds them, top line first. Bitonal: 1 is black, the leftmost pixel in the top
// bit. Gray: 0 is black. Color: red, green, blue.
struct Picture {
    int width = 0;
    int length = 0;
    ColorMode mode = ColorMode::Gray;
    std::size_t pitch = 0;
    Bytes pixels;

    bool operator==(const Picture&) const = default;
};

// What a raw side must look like once the module has delivered it.
Picture ExpectedPicture(SideId id, const PageFormat& format);

// What a JPEG side must be, byte for byte.
Bytes ExpectedJpeg(SideId id, const PageFormat& format);

struct Identity {
    SideId id;
    int turns = 0;

    bool operator==(const Identity&) const = default;
};

// Reads the code strip, which survives JPEG. Nothing for a picture that is inverted, mirrored or no page.
std::optional<Identity> Identify(const Picture& picture);

}  // namespace rig::sim
