/*
 * Checks the driver's store of capability values and its list of feature codes. The capability
 * tests write values by id and read them back, for the width kept and for where an offset list
 * ends. The feature code tests build the list for a mode and ask which codes it holds, with and
 * without a status, and the last one covers the flags kept per field.
 */
#include "drivers/capabilities.h"

#include <gmock/gmock.h>

#include <set>

#include "drivers/byte_order.h"
#include "drivers/feature_code_list.h"

namespace zyv {
namespace {

static_assert(Swap16(0x1234) == 0x3412 && Swap32(0x12345678) == 0x78563412);

TEST(CapabilitiesTest, EachIdKeepsItsOwnWidth) {
    const std::set words = {4, 5, 6, 7, 10, 11, 12, 13, 49, 50, 51, 52, 73, 82, 83, 84, 87};
    const std::set bytes = {62, 63, 69, 71, 72, 94};
    for (int id = 1; id <= 97; ++id) {
        // Ids 54 and 55 are lists written through SetOffset, which the next test covers. Ids 53,
        // 56, 89 and 90 are left out too.
        if ((id >= 53 && id <= 56) || id == 89 || id == 90) continue;
        Capabilities capabilities;
        capabilities.Set(Capability{id}, 0x12340);
        // The value 0x12340 tells the widths apart: a word keeps all of it, more than 16 bits, a
        // byte keeps 0x40, and a flag keeps 1.
        const std::uint32_t kept = words.contains(id) ? 0x12340 : bytes.contains(id) ? 0x40 : 1;
        // Reads the neighbours as well, so a value that spills into another id fails. Ids -1, 0
        // and 98 lie outside the range and must give 0.
        for (int asked = -1; asked <= 98; ++asked) {
            ASSERT_EQ(capabilities.Get(Capability{asked}), asked == id ? kept : 0) << id << " " << asked;
        }
    }
}

TEST(CapabilitiesTest, AnOffsetListEndsAtItsCountAndItsRoom) {
    Capabilities capabilities;
    for (std::uint32_t index = 0; index < 70; ++index) {
        capabilities.SetOffset(Capability{54}, index, 100 + index);
        capabilities.SetOffset(Capability{55}, index, 200 + index);
    }
    // Ids 50 and 51 hold the counts of lists 54 and 55. With a count of 4, index 3 gives 103 and
    // index 4 gives 0. A count of 70 is more than the room of 64, so index 63 gives 263 and index
    // 64 gives 0.
    capabilities.Set(Capability{50}, 4);
    capabilities.Set(Capability{51}, 70);
    EXPECT_EQ(capabilities.Get(Capability{54}, 3), 103u);
    EXPECT_EQ(capabilities.Get(Capability{54}, 4), 0u);
    EXPECT_EQ(capabilities.Get(Capability{55}, 63), 263u);
    EXPECT_EQ(capabilities.Get(Capability{55}, 64), 0u);
}

TEST(FeatureCodeListTest, EachModeListsItsOwnCodes) {
    using Codes = std::set<std::uint32_t>;
    const Codes shared = {0x24C10000, 0x153C0000, 0x15390000, 0x1D050000, 0xC1000000,
                          0x2A880000, 0x24810000, 0x2AA00B09, 0x2AA00118, 0x28A10300};
    const auto with = [](Codes codes, Codes more) {
        codes.merge(more);
        return codes;
    };
    const Codes fujitsu = {0x2A880000, 0x12F10000, 0x245A5900, 0x28010000};
    // Also holds three codes that no mode lists, 0x12D40000, 0x153A0000 and 0x1D040000, so a list
    // that says yes too often fails.
    const Codes asked = with(with(shared, fujitsu), {0x12F00000, 0x12D40000, 0x153A0000, 0x1D040000});
    const std::pair<int, Codes> modes[] = {{0, fujitsu}, {1, with(shared, {0x12F10000})},
                                           {2, {}},      {3, with(shared, {0x12F00000})},
                                           {-1, {}},     {32, {}}};

    FeatureCodeList list;
    for (const auto& [mode, listed] : modes) {
        // The same list is built again for each mode, so codes of the mode before must be gone.
        // Mode 2 expects none right after mode 1 listed eleven.
        list.Build(mode);
        for (const std::uint32_t code : asked) {
            EXPECT_EQ(list.Contains(code), listed.contains(code)) << mode << " " << std::hex << code;
        }
    }
}

TEST(FeatureCodeListTest, OnlyAQueryIsAnsweredWithZero) {
    FeatureCodeList list;
    list.Build(0);
    int status = -2;
    // The return value tells whether the code is listed, and status how it is answered: 0 for this
    // code, 2 for a listed code of another kind, 1 for one that is not listed.
    EXPECT_TRUE(list.Contains(status, 0x28010000));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(list.Contains(status, 0x245A5900));
    EXPECT_EQ(status, 2);
    status = -2;
    EXPECT_FALSE(list.Contains(status, 0x12F00000));
    EXPECT_EQ(status, 1);
}

TEST(FeatureCodeListTest, FlagsAreClearedOnlyWhenAllAreSet) {
    FeatureCodeList fields;
    // With no fields the answer is true.
    EXPECT_TRUE(fields.AllFlagged(true));
    fields.SetFlag(0, true);
    fields.SetFlag(16, false);
    EXPECT_FALSE(fields.AllFlagged(true));
    fields.SetFlag(16, true);
    // Setting flag 16 alone was enough, so the failed call before had not cleared flag 0. This
    // call with false clears nothing, the next one with true does, and the last therefore fails.
    EXPECT_TRUE(fields.AllFlagged(false));
    EXPECT_TRUE(fields.AllFlagged(true));
    EXPECT_FALSE(fields.AllFlagged(false));
}

}  // namespace
}  // namespace zyv
