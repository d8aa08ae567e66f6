// The passes over a side's raw bytes between the scanner and the image storage.
#pragma once

#include "drivers/byte_order.h"

namespace zyv {

void Complement(Bytes data);

// Each line of `lines` holds three runs of pitch / 3 samples; makes pixels of them, the third run's sample
// first. The one or two bytes left over in a line stay in place. `lineBuffer` is one line long, and
// `complement` inverts the lines in the same pass.
void InterleavePlanes(Bytes lines, Bytes lineBuffer, bool complement);

}  // namespace zyv
