/*
 * Checks the number texts of the pages: what is shown must parse back to the same value, and
 * empty, negative or huge input must end at a limit.
 */
#include "ui/notation/page_values.h"

#include <gtest/gtest.h>

#include "ui/notation/clip_text.h"

namespace zyv {
namespace {

constexpr char kHuge[] = "99999999999999999999";
constexpr std::int32_t kLargest = 2147483647;

TEST(ClipText, PixelsAndHundredthsOfAnInchSurviveShowingAndSaving) {
    for (const int dpi : {200, 300}) {
        for (int count = 0; count < 3000; ++count) {
            ASSERT_EQ(ParseClipValue(FormatClipValue(count, dpi, dpi, false), dpi, false), count);
            // A hundredth of an inch is exactly 2 or 3 pixels at these resolutions, so the text in
            // inches loses nothing; a single pixel at 300 dpi would not fit two decimals.
            const int pixels = count * dpi / 100;
            ASSERT_EQ(ParseClipValue(FormatClipValue(pixels, dpi, dpi, true), dpi, true), pixels);
        }
    }
}

TEST(ClipText, CopesWithNoResolutionNoNumberAndHugeNumbers) {
    EXPECT_EQ(FormatClipValue(7, 0, 0, false), "7");
    EXPECT_EQ(ConvertToInches("", 200), "0.00");
    EXPECT_EQ(ConvertToPixels(".", 200), "0");
    EXPECT_EQ(ParseClipValue(kHuge, 200, true), kLargest);
    EXPECT_EQ(StepClipValue(kHuge, 1, false), "2147483647");
    EXPECT_EQ(StepClipValue("3", -5, false), "0");
}

TEST(PageValues, HugeZonesSaturateInEveryUnit) {
    for (const int unit : {0, 1, 2}) EXPECT_EQ(ParseZoneValue(kHuge, unit, 200), kLargest) << unit;
}

TEST(PageValues, ANegativeQualityLosesItsSign) {
    EXPECT_EQ(CorrectJpegQuality(-30), 30);
    // The smallest int has no positive counterpart, so it must reach the upper limit without being
    // negated as an int.
    EXPECT_EQ(CorrectJpegQuality(-kLargest - 1), 100);
}

TEST(PageValues, RescalingRoundsAndClamps) {
    // 128 maps to 128 * 200 / 255 - 100 = 0.39, shown as 0 in both directions.
    for (const auto& [value, shown] : {std::pair{0, -100}, {128, 0}, {255, 100}, {kLargest, 100}}) {
        EXPECT_EQ(RescaleRange(value, 0, 255, -100, 100), shown);
        EXPECT_EQ(RescaleRange(value, 0, 255, 100, -100), -shown);
    }
}

}  // namespace
}  // namespace zyv
