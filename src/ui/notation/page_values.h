// The arithmetic between what the sheet's pages show and what their models hold.
#pragma once

#include <cstdint>
#include <string>

#include "ui/notation/numbers.h"

namespace zyv {

// What a multifeed makes the scanner do.
namespace multifeed_action {
constexpr int kNotify = 0;
constexpr int kStop = 1;
constexpr int kNone = 2;
constexpr int kPauseAndGenerate = 3;
constexpr int kPauseAndHold = 4;
constexpr int kStopAndEject = 5;
}  // namespace multifeed_action

// The kinds of paper that a speed selection stands for.
namespace document_type {
constexpr int kNormal = 0;
constexpr int kFragile = 1;
constexpr int kThick = 2;
constexpr int kTriFold = 3;
constexpr int kImprovedStacking = 4;
constexpr int kBestStacking = 5;
constexpr int kThin = 6;
}  // namespace document_type

constexpr int kLowestJpegQuality = 1;
constexpr int kHighestJpegQuality = 100;
// The value itself when it is in range, else what replaces it.
int CorrectJpegQuality(std::int32_t typed);

// The top or length of a non-detection zone, in 1/1200 inch. A resolution of 0 or less counts as 200.
std::string FormatZoneValue(std::int32_t length, int unit, std::int32_t dpi);
std::int32_t ParseZoneValue(CText text, int unit, std::int32_t dpi);

struct NegativeSides {
    bool front = false;
    bool back = false;
};
NegativeSides DecodeNegativeImage(std::int32_t setting);
std::int32_t EncodeNegativeImage(NegativeSides sides);

// A threshold of 0 to 255 as a percentage.
std::int32_t ThresholdPercent(std::int32_t threshold);
// Rounds, and stays within the output range, which may run downwards. The input range must not be empty.
std::int32_t RescaleRange(std::int32_t value, int inMinimum, int inMaximum, int outMinimum, int outMaximum);

}  // namespace zyv
