// What the simulated scanner and its board can be made to say about a side or themselves, and what they
// tell a test about the work they did.
#pragma once

#include <map>

#include "scanner/page.h"

namespace rig::sim {

// Goes into the board's scan-complete record and into the extended command set's scan result.
struct SideResult {
    bool withheld = false;   // the board answers a plain status, the scanner an untagged record
    bool multifeed = false;  // reported with the end of the side's data
    bool sizeDetected = true;
    std::optional<std::int16_t> skew = 0;  // 4095 is 45 degrees
    int left = 0;
    int top = 0;
    std::optional<int> width;  // the image's when not given
    std::optional<int> height;
    std::uint8_t brightness = 128;
    std::uint8_t contrast = 128;
    std::uint8_t foldedCorner = 0;
    bool colorDetected = false;
    std::uint8_t colorConfidence = 0;
    std::uint8_t orientation = 0;
    std::uint8_t rotation = 0;   // 0 to 3; board only
    std::uint8_t patchCode = 0;  // 4, 7, 8 and 9 toggle between the two windows of a toggle-patch scan
};

// The status page of the extended command set.
struct Warnings {
    bool consumable = false;
    bool cleaning = false;
    std::uint8_t ink = 0;     // a bit for each imprinter, from 10h to 80h
    bool sheetRefed = false;  // the operator has put a multifed sheet back
};

struct DeliveredSide {
    SideId id;
    PageFormat format;
    bool again = false;  // a rescan, or the second read of an orientation pass
};

struct Imprint {
    int sheet = 0;
    std::string text;  // with the counter filled in
    std::uint32_t counter = 0;

    bool operator==(const Imprint&) const = default;
};

// What the board has confirmed since it was last reset.
struct BoardValues {
    std::map<int, int> settings;  // by record id
    std::map<int, int> warnings;
    std::optional<std::uint8_t> control;
    Bytes gamma;  // the gamma, contrast and brightness steps
};

struct TransportCounts {
    int usbOpens = 0;
    int usbCloses = 0;
    int busRescans = 0;
    std::uint32_t aspiTimeout = 0;
};

}  // namespace rig::sim
