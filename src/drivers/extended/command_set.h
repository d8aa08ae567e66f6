// The numbers that the extended command set adds to the Fujitsu one.
#pragma once

#include "drivers/byte_order.h"
#include "drivers/fujitsu/command_set.h"

namespace zyv {

// The source unit that this command set's assertion reports name.
inline constexpr char kExtendedUnit[] = "zyvscsiext";

namespace opcode {
constexpr std::uint8_t kVendorDD = 0xDD;
}  // namespace opcode

// The data types of READ and SEND.
namespace extended_data {
constexpr std::uint8_t kScanResult = 0x01;
constexpr std::uint8_t kFirmwareId = 0xA2;
constexpr std::uint8_t kStatus = 0xA4;
constexpr std::uint8_t kRecord = 0xAE;  // told apart by a vendor_record
constexpr std::uint8_t kIccProfile = 0xAF;
constexpr std::uint8_t kImprinterPage = 0xEC;
constexpr std::uint8_t kImprinterText = 0xED;
}  // namespace extended_data

// The qualifiers of extended_data::kRecord, as SendData and ReadData take them.
namespace vendor_record {
constexpr std::uint16_t kClock = Swap16(1);
constexpr std::uint16_t kMultifeed = Swap16(2);
constexpr std::uint16_t kImageId = Swap16(3);
constexpr std::uint16_t kControl = Swap16(4);
constexpr std::uint16_t kSleepMode = Swap16(5);
constexpr std::uint16_t kCommandWord = Swap16(6);
constexpr std::uint16_t kWindowReset = Swap16(7);
constexpr std::uint16_t kAdf = Swap16(9);
}  // namespace vendor_record

// The values of dwSecondWindowMode.
namespace second_window {
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kTogglePatch = 1;
constexpr std::uint32_t kColorDetection = 2;
}  // namespace second_window

using VendorPageF1 = std::array<std::uint8_t, 56>;

// What READ of extended_data::kStatus answers.
struct StatusPage {
    static constexpr std::uint16_t kQualifier = Swap16(1);

    std::array<std::uint8_t, 31> bytes{};

    std::uint8_t InkAlarms() const { return bytes[1] & 0xF0; }
    bool ConsumableAlarm() const { return bytes[3] & 0x01; }
    bool CleaningAlarm() const { return bytes[3] & 0x02; }
    bool MultifeedPending() const { return bytes[10] & 0x80; }
};

}  // namespace zyv
