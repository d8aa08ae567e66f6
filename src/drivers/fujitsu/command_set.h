// The numbers and block sizes of the Fujitsu command set, on which the extended one builds.
#pragma once

#include <array>
#include <cstdint>

namespace zyv {

// The source unit that this command set's assertion reports name.
inline constexpr char kFujitsuUnit[] = "fjscsi";

using Cdb6 = std::array<std::uint8_t, 6>;
using Cdb10 = std::array<std::uint8_t, 10>;

namespace opcode {
constexpr std::uint8_t kInquiry = 0x12;
constexpr std::uint8_t kModeSelect = 0x15;
constexpr std::uint8_t kScan = 0x1B;
constexpr std::uint8_t kReceiveDiagnostic = 0x1C;
constexpr std::uint8_t kSendDiagnostic = 0x1D;
constexpr std::uint8_t kSetWindow = 0x24;
constexpr std::uint8_t kRead = 0x28;
constexpr std::uint8_t kSend = 0x2A;
constexpr std::uint8_t kObjectPosition = 0x31;
constexpr std::uint8_t kEndorser = 0xC1;
constexpr std::uint8_t kHardwareStatus = 0xC2;
}  // namespace opcode

// The data types of READ and SEND.
namespace fujitsu_data {
constexpr std::uint8_t kImage = 0x00;
constexpr std::uint8_t kPixelSize = 0x80;
constexpr std::uint8_t kGamma = 0x83;
}  // namespace fujitsu_data

// The kinds of SendDiagnostic that ask for a firmware identification.
namespace diagnostic {
constexpr std::uint32_t kScannerFirmware = 4;
constexpr std::uint32_t kBoardFirmware = 5;
}  // namespace diagnostic

// The window's compression type.
namespace compression_code {
constexpr std::uint8_t kNone = 0x00;
constexpr std::uint8_t kJpeg = 0x81;
constexpr std::uint8_t kJpegSubsampled = 0x82;
}  // namespace compression_code

// The values of "JPEG.Quality.Rank" that do not get the default preset.
namespace jpeg_rank {
constexpr std::uint32_t kBetter = 1;
constexpr std::uint32_t kBest = 2;
constexpr std::uint32_t kCustom = 3;
}  // namespace jpeg_rank

using InquiryData = std::array<std::uint8_t, 46>;
using VendorPageD0 = std::array<std::uint8_t, 64>;
using VendorPageF0 = std::array<std::uint8_t, 98>;
constexpr std::size_t kGammaBlockSize = 778;

// A 6-byte command with a length in bytes 3-4, and a 10-byte one with a length in bytes 6-8.
constexpr Cdb6 MakeCdb6(std::uint8_t operation, std::size_t length) {
    return {operation, 0, 0, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length), 0};
}

constexpr Cdb10 MakeCdb10(std::uint8_t operation, std::size_t length) {
    Cdb10 cdb{operation};
    cdb[6] = static_cast<std::uint8_t>(length >> 16);
    cdb[7] = static_cast<std::uint8_t>(length >> 8);
    cdb[8] = static_cast<std::uint8_t>(length);
    return cdb;
}

// The JPEG quality level, 1 to 7, of a quality of 1 to 100.
constexpr std::uint8_t JpegLevel(std::uint32_t quality) {
    constexpr std::uint32_t kLevels = 7;
    const std::uint32_t level = quality * kLevels / 100 + 1;
    return static_cast<std::uint8_t>(level < kLevels ? level : kLevels);
}

}  // namespace zyv
