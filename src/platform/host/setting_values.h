// The values of settings that several layers read or write.
#pragma once

#include <cstdint>

namespace zyv {

// "JPEG.Enable". The bit also serves in "JPEG.Capable" and in the marker that an extended window carries.
constexpr std::uint32_t kJpegOff = 0;
constexpr std::uint32_t kJpegOn = 0x80;

// The middle of a grey look-up table's brightness, contrast and gamma, which changes nothing.
constexpr std::uint32_t kNeutralLevel = 128;

// The JPEG samplings. Each value is also its capability bit.
namespace yuv_sampling {
constexpr std::uint32_t k444 = 0x80;
constexpr std::uint32_t k422 = 0x40;
constexpr std::uint32_t k411 = 0x20;
}  // namespace yuv_sampling

// The makes as the scanners spell them.
namespace make_name {
inline constexpr char kBbh[] = "BBH";
inline constexpr char kCanon[] = "Canon";
inline constexpr char kFujitsu[] = "FUJITSU";
inline constexpr char kKodak[] = "Kodak";
}  // namespace make_name

}  // namespace zyv
