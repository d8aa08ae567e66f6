// The picking rectangle of each side, in pixels at the resolution ClipDpi.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/bag.h"

namespace zyv {

// Holds one rectangle for each side, the resolution they share, and the capabilities that decide
// what Save writes. The accessors give references, so a page changes the fields directly. Whoever
// converts the rectangles to another resolution must convert both sides and set ClipDpi along with
// them.
class ClipProperties {
public:
    [[nodiscard]] int Load(host::Bag bag);
    [[nodiscard]] int Save(host::Bag bag) const;

    bool& DuplexCapable() { return m_bDuplexCapable; }
    // The resolution to convert to; it is read but never saved. A width of 1700 at a ClipDpi of
    // 200 is 8.5 inches, which makes 2550 pixels at a destination of 300.
    std::int32_t& DestinationDpi() { return m_nDestinationDpi; }
    std::int32_t& ClipDpi() { return m_nClipDpi; }
    std::int32_t& ClipCapable() { return m_nClipCapable; }
    std::int32_t& FrontEnable() { return m_nFrontEnable; }
    std::int32_t& FrontUnit() { return m_nFrontUnit; }
    std::int32_t& FrontTop() { return m_nFrontTop; }
    std::int32_t& FrontLeft() { return m_nFrontLeft; }
    std::int32_t& FrontWidth() { return m_nFrontWidth; }
    std::int32_t& FrontHeight() { return m_nFrontHeight; }
    std::int32_t& BackEnable() { return m_nBackEnable; }
    std::int32_t& BackUnit() { return m_nBackUnit; }
    std::int32_t& BackTop() { return m_nBackTop; }
    std::int32_t& BackLeft() { return m_nBackLeft; }
    std::int32_t& BackWidth() { return m_nBackWidth; }
    std::int32_t& BackHeight() { return m_nBackHeight; }
    std::string& Make() { return m_strMake; }

private:
    // While this is 0, as in a new object, Save writes nothing.
    std::int32_t m_nClipCapable = 0;
    // Guards the back side in Save; its fields are loaded even when this is false.
    bool m_bDuplexCapable = false;
    std::int32_t m_nDestinationDpi = 200;
    std::int32_t m_nClipDpi = 200;
    std::int32_t m_nFrontEnable = 0;
    std::int32_t m_nFrontUnit = 0;
    std::int32_t m_nFrontTop = 0;
    std::int32_t m_nFrontLeft = 0;
    std::int32_t m_nFrontWidth = 0;
    std::int32_t m_nFrontHeight = 0;
    std::int32_t m_nBackEnable = 0;
    std::int32_t m_nBackUnit = 0;
    std::int32_t m_nBackTop = 0;
    std::int32_t m_nBackLeft = 0;
    std::int32_t m_nBackWidth = 0;
    std::int32_t m_nBackHeight = 0;
    std::string m_strMake;
};

}  // namespace zyv
