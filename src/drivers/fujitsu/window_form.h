// What the windows of the Fujitsu and the extended command set have in common.
#pragma once

#include "drivers/window_data.h"

namespace zyv {

struct QMDSpec;

namespace composition {
constexpr std::uint32_t kBitonal = 0;
constexpr std::uint32_t kGray = 2;
constexpr std::uint32_t kColor = 5;
}  // namespace composition

namespace window_id {
constexpr std::uint8_t kFront = 0x00;
constexpr std::uint8_t kBack = 0x80;
constexpr std::uint8_t kSecondWindow = 0x01;  // added to a side's
}  // namespace window_id

constexpr std::uint32_t kMiddleThreshold = 0x80;

// The vendor area of the fi-4990 family.
namespace vendor_area {
constexpr descriptor::Field kForm{40, 1};
constexpr descriptor::Field kColorLayout{41, 1};
constexpr descriptor::Field kOutline{42, 1};
constexpr descriptor::Field kEmphasis{43, 1};
constexpr descriptor::Field kSeparation{44, 1};
constexpr descriptor::Field kMirror{45, 1};
constexpr descriptor::Field kVarianceRate{46, 1};
constexpr descriptor::Field kDynamicThreshold{47, 1};
constexpr descriptor::Field kNoiseRemoval{48, 1};
constexpr descriptor::Field kWhiteLevelFollower{50, 1};
constexpr descriptor::Field kPaperSelection{53, 1};
constexpr descriptor::Field kPaperWidth{54, 4};
constexpr descriptor::Field kPaperLength{58, 4};
constexpr descriptor::Field kThresholding{62, 1};

constexpr std::uint32_t kColorForm = 0xC1;
}  // namespace vendor_area

// Sets the front's bits per pixel and composition from the format asked of the scanner. False, with the
// composition as it was, for a format that no scanner has.
bool SetImageFormat(WindowData& window, const QMDSpec& record);

// Gives the back the front's fields before the vendor area, under its own identifier.
void CopyFrontToBack(WindowData& window);

// Writes the paper size and the record's image processing options into the front's vendor area.
void WriteImageProcessingArea(WindowData& window, const QMDSpec& record);

// Reports an empty or oversized window in the name of `unit`.
bool VerifyWindowSize(const WindowData& window, const char* unit);

}  // namespace zyv
