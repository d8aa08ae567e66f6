// The two fuzz targets: each makes a scenario of any bytes at all.
#pragma once

#include "fuzz/scenario.h"

namespace zyv::fuzz {

// The bytes say how the scanner's replies are changed: their data, their length and their sense.
Scenario DecodeReplies(sim::ByteView input);
// The bytes are stored settings, fields and print strings.
Scenario DecodeSettings(sim::ByteView input);

}  // namespace zyv::fuzz
