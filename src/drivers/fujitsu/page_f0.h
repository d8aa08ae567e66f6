// Vital product data page F0h: what a Fujitsu-family scanner says it can do.
#pragma once

#include "drivers/capabilities.h"
#include "drivers/fujitsu/command_set.h"

namespace zyv {

struct CapabilityCopies;
struct QMDSpec;

// What holds for every model, and until the scanner has been asked.
void OfferFamilyDefaults(QMDSpec& record);

// Duplex, and the paper sources, which are added to those in `offered`.
void DecodeFeedOffer(const VendorPageF0& page, Capabilities& capabilities, CapabilityCopies& offered);
// Resolutions and formats.
void DecodeImageOffer(const VendorPageF0& page, Capabilities& capabilities, CapabilityCopies& offered);
void DecodeJpegOffer(const VendorPageF0& page, Capabilities& capabilities);
void DecodeEndorserOffer(const VendorPageF0& page, Capabilities& capabilities);

// The widths of an endorser's page counter.
namespace counter_width {
constexpr std::uint32_t kNarrow = 16;
constexpr std::uint32_t kWide = 24;
}  // namespace counter_width

// Whether an endorser is fitted. `counterBits` is left alone when the page names no counter.
bool DecodeEndorserCounter(const VendorPageF0& page, std::uint32_t& counterBits);

}  // namespace zyv
