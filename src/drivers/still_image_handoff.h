// Takes the scanner from the Still Image service, whose polling would disturb a scan, and gives it back.
// There is one hand-off for the whole process.
#pragma once

#include "drivers/byte_order.h"

namespace zyv {

// `vendorOnward` is the inquiry data from the vendor identification to their end, `product` the product
// identification as the scanner sent it. Neither need hold a terminator.
bool FindStiDevice(ConstBytes vendorOnward, ConstBytes product);
void ReleaseSti();

}  // namespace zyv
