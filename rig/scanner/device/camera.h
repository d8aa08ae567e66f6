// Makes the bytes of one side. It keeps its page, so that the next sheet only needs a new heading.
#pragma once

#include "scanner/device/canvas.h"

namespace rig::sim {

class Camera {
public:
    // Valid until the next call.
    ByteView Capture(SideId id, const PageFormat& format, bool inverted) {
        inverted = inverted && !format.jpeg && format.mode != ColorMode::Bitonal;
        if (!m_canvas || format != m_format || inverted != m_inverted) {
            m_canvas.emplace(format, format.jpeg ? Layout::Interleaved : Layout::Planar, inverted);
            m_format = format;
            m_inverted = inverted;
            m_shown = {};
        }
        if (id != m_shown) {
            m_shown = id;
            m_canvas->PaintHeading(id);
            if (format.jpeg) m_jpeg = EncodeJpeg(m_canvas->Pixels());
        }
        return format.jpeg ? m_jpeg : m_canvas->Pixels().pixels;
    }

private:
    std::optional<Canvas> m_canvas;
    PageFormat m_format;
    bool m_inverted = false;
    SideId m_shown;
    Bytes m_jpeg;
};

}  // namespace rig::sim
