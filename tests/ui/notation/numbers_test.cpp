/*
 * Checks how typed lengths become whole units of 1/1200 inch and how such units are shown again.
 */
#include "ui/notation/numbers.h"

#include <gtest/gtest.h>

namespace zyv {
namespace {

TEST(Numbers, TypedLengthsAreReadAsFarAsTheyFit) {
    EXPECT_EQ(ParseInches("2.3"), 2760);
    EXPECT_EQ(ParseInches(" 0.1.5"), 120);
    EXPECT_EQ(ParseInches("."), 0);
    // Millimetres lose their fraction before the conversion: 12 * 1200 / 25.4 = 566.9, which is
    // cut to 566.
    EXPECT_EQ(ParseMillimetres("12.5"), 566);
    EXPECT_EQ(ParseMillimetres("25"), 1181);
    EXPECT_EQ(ParseWhole("x1"), 0);
}

TEST(Numbers, HugeNumbersSaturate) {
    // The second text is 2^32 + 1, which would wrap to 1 in 32 bits; the last overflows 64 bits
    // too.
    for (const char* text : {"4000000", "4294967297", "99999999999999999999999999999999999999999999"}) {
        EXPECT_EQ(ParseInches(text), 2147483647) << text;
        EXPECT_GE(ParseWhole(text), 4000000) << text;
        EXPECT_GE(ParseMillimetres(text), 188976377) << text;
    }
}

TEST(Numbers, LengthsAreShownInTheirUnit) {
    EXPECT_EQ(FormatInches(6000), "5.0");
    EXPECT_EQ(FormatInches(600, 2), "0.50");
    EXPECT_EQ(FormatMillimetres(600), "12");
    EXPECT_EQ(FormatMillimetres(840), "17");
    EXPECT_EQ(FormatMillimetres(1200), "25");
    EXPECT_EQ(FormatMillimetres(30600), "647");
}

// 12 mm is held as 566 units, which is 11.98 mm, so merely cutting off the fraction would show 11.
TEST(Numbers, TypedMillimetresAreShownAgainAsTyped) {
    for (int millimetres = 0; millimetres <= 3000; ++millimetres) {
        const std::string typed = std::to_string(millimetres);
        ASSERT_EQ(FormatMillimetres(ParseMillimetres(typed)), typed);
    }
}

}  // namespace
}  // namespace zyv
