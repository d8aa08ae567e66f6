// The vendor area of the extended command set's window descriptors.
#pragma once

#include "drivers/extended/vendor_block.h"
#include "drivers/window_data.h"

namespace zyv {

class Capabilities;
struct QMDSpec;

namespace extended_area {

constexpr descriptor::Field kPaperWidth{96, 4};
constexpr descriptor::Field kPaperLength{100, 4};
constexpr descriptor::Field kZoomX{104, 2};
constexpr descriptor::Field kZoomY{106, 2};
constexpr descriptor::Field kPageCount{117, 2};

// They go out big-endian.
constexpr descriptor::Field kMultiByteFields[] = {kPaperWidth, kPaperLength, kZoomX, kZoomY, kPageCount};

}  // namespace extended_area

// To the scanner a brightness or contrast of 0 means its own default.
constexpr std::uint8_t NonZeroLevel(std::uint8_t level) { return level != 0 ? level : 1; }

// These need a window with 136-byte descriptors.

// Fills both sides' areas from the block, the record and the user's settings.
void WriteVendorArea(WindowData& window, const VendorBlock& block, const Capabilities& capabilities,
                     const QMDSpec& record);
// For a scanner that crops against a dark background: repeats each side's size in its area.
void WritePaperSize(WindowData& window);

// The bitonal window in which the scanner looks for toggle patches, or scans what has no colour.
WindowData MakeSecondWindow(const WindowData& window, const QMDSpec& record);
// Tells the scanner, in the first window, what the second one is for.
void AnnounceSecondWindow(WindowData& window, const QMDSpec& record);

}  // namespace zyv
