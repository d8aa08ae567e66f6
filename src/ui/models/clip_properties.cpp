/*
 * Loads and saves the picking rectangles of the front and back sides together with the resolution
 * they are measured at. The destination resolution is read before everything else, because it is
 * the default for the rectangle's own. Save writes nothing for a scanner that cannot clip, and
 * leaves out the back side for one that cannot scan duplex.
 */
#include "ui/models/clip_properties.h"

#include "platform/host/setting_keys.h"
#include "ui/models/setting_rows.h"

namespace zyv {

using attribute::kBackSide;
using attribute::kFrontSide;

int ClipProperties::Load(host::Bag bag) {
    SettingReader reader(bag);
    // Needs a call of its own, because the next list takes this value as a default while it is
    // being built. In one list a destination of 300 would come too late, and a new object would
    // offer its initial 200 instead.
    reader.Read({{key::kDestinationVerticalDpi, &m_nDestinationDpi, 200}});
    reader.Read({
        {key::kClipDpiSetting, &m_nClipDpi, m_nDestinationDpi},
        {key::kClipCapable, &m_nClipCapable},
        {key::kScanDuplexCapable, &m_bDuplexCapable},
        {key::kClipEnable, &m_nFrontEnable, 0, kFrontSide},
    });
    // Only the units are read leniently. They interrupt the lists so that each side is still read
    // in the order enable, unit, rectangle.
    reader.ReadLeniently({key::kClipUnit, &m_nFrontUnit, 0, kFrontSide});
    reader.Read({
        {key::kClipTop, &m_nFrontTop, 0, kFrontSide},
        {key::kClipLeft, &m_nFrontLeft, 0, kFrontSide},
        {key::kClipWidth, &m_nFrontWidth, 0, kFrontSide},
        {key::kClipHeight, &m_nFrontHeight, 0, kFrontSide},
        {key::kClipEnable, &m_nBackEnable, 0, kBackSide},
    });
    reader.ReadLeniently({key::kClipUnit, &m_nBackUnit, 0, kBackSide});
    reader.Read({
        {key::kClipTop, &m_nBackTop, 0, kBackSide},
        {key::kClipLeft, &m_nBackLeft, 0, kBackSide},
        {key::kClipWidth, &m_nBackWidth, 0, kBackSide},
        {key::kClipHeight, &m_nBackHeight, 0, kBackSide},
    });
    reader.ReadMake(m_strMake);
    return reader.Status();
}

int ClipProperties::Save(host::Bag bag) const {
    SettingWriter writer(bag);
    // Leaves the stored rectangles and their resolution as they were.
    if (m_nClipCapable == 0) return writer.Status();
    writer.Write({
        {key::kClipEnable, m_nFrontEnable, true, kFrontSide},
        {key::kClipUnit, m_nFrontUnit, true, kFrontSide},
        {key::kClipTop, m_nFrontTop, true, kFrontSide},
        {key::kClipLeft, m_nFrontLeft, true, kFrontSide},
        {key::kClipWidth, m_nFrontWidth, true, kFrontSide},
        {key::kClipHeight, m_nFrontHeight, true, kFrontSide},
        {key::kClipEnable, m_nBackEnable, m_bDuplexCapable, kBackSide},
        {key::kClipUnit, m_nBackUnit, m_bDuplexCapable, kBackSide},
        {key::kClipTop, m_nBackTop, m_bDuplexCapable, kBackSide},
        {key::kClipLeft, m_nBackLeft, m_bDuplexCapable, kBackSide},
        {key::kClipWidth, m_nBackWidth, m_bDuplexCapable, kBackSide},
        {key::kClipHeight, m_nBackHeight, m_bDuplexCapable, kBackSide},
        // Without its resolution the rectangle would be scaled again each time that the page is opened.
        {key::kClipDpiSetting, m_nClipDpi},
    });
    return writer.Status();
}

}  // namespace zyv
