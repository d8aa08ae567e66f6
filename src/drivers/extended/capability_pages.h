// Vital product data pages D0h and F1h: what a scanner of the extended command set says it can do.
#pragma once

#include "drivers/capabilities.h"
#include "drivers/extended/command_set.h"

namespace zyv {

struct QMDSpec;

// Image formats and image functions.
void DecodePageD0(const VendorPageD0& page, Capabilities& capabilities, QMDSpec& record);
// Paper handling, sizes and resolutions.
void DecodePageF1(const VendorPageF1& page, Capabilities& capabilities, QMDSpec& record);

// 100 to 400 dpi; what stands until the scanner names its own.
void OfferDefaultResolutions(QMDSpec& record);

}  // namespace zyv
