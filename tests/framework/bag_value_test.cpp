/*
 * Checks that a BagValue holds one kind of content at a time, that a length belongs to a buffer,
 * and that a copy refers to the same bytes.
 */
#include "framework/bag_value.h"

#include <gtest/gtest.h>

namespace zyv {
namespace {

TEST(BagValueTest, OnlyABufferHasALengthAndCopiesShareIt) {
    // Even a value made from a null pointer keeps the length 0.
    for (BagValue value : {BagValue(5u), BagValue("abc"), BagValue(static_cast<void*>(nullptr))}) {
        value.SetBufferLength(100);
        EXPECT_EQ(value.GetBufferLength(), 0u);
    }

    std::uint8_t bytes[3] = {};
    BagValue value;
    value.SetBuffer(bytes);
    value.SetBufferLength(3);
    const BagValue copy = value;
    // Forgetting changes this value alone; the copy keeps its pointer and length.
    value.ForgetBuffer();
    EXPECT_EQ(copy.GetBuffer(), bytes);
    EXPECT_EQ(copy.GetBufferLength(), 3u);
    EXPECT_EQ(value.GetBuffer(), nullptr);
}

TEST(BagValueTest, ANewKindLeavesNothingOfTheOld) {
    std::uint8_t bytes[3] = {};
    BagValue value(static_cast<void*>(bytes));
    value.SetBufferLength(3);

    // The buffer's pointer and length must both go when the kind changes.
    value.SetString("abc");
    EXPECT_EQ(value.GetType(), BagValue::Type::Text);
    EXPECT_EQ(value.GetBuffer(), nullptr);
    EXPECT_EQ(value.GetBufferLength(), 0u);

    value.SetDword(5);
    EXPECT_EQ(value.GetType(), BagValue::Type::Dword);
    EXPECT_EQ(value.GetDword(), 5u);
    EXPECT_EQ(value.GetString(), "");
}

}  // namespace
}  // namespace zyv
