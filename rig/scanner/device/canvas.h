// Paints a page straight into the byte layout in which it is needed.
#pragma once

#include "scanner/page.h"

namespace rig::sim {

// Only color has more than one layout. Planar is the wire's: a line's blues, then its greens, then its reds.
enum class Layout { Interleaved, Planar };

class Canvas {
public:
    // A page with everything but its heading.
    Canvas(const PageFormat& format, Layout layout, bool inverted = false);

    // The code strip, the sheet number and the side; cheap enough to do for every side.
    void PaintHeading(SideId id);

    const Picture& Pixels() const { return m_picture; }

    struct Ink {
        std::uint8_t red, green, blue, gray;
    };

    // In thousandths of the upright page.
    struct Box {
        int left, top, right, bottom;
    };

private:
    void PaintBody();
    void PaintGlyph(int left, std::uint16_t dots);
    void Fill(Box box, Ink ink);
    void FillLine(std::uint8_t* line, int left, int right, Ink ink) const;

    Picture m_picture;
    int m_turns;
    Layout m_layout;
    bool m_inverted;
};

// Baseline JFIF with one component for gray and three for color, which must be interleaved.
Bytes EncodeJpeg(const Picture& picture);

}  // namespace rig::sim
