/*
 * Tests how a printed page moves the number at which the next batch starts. The fixture stores an
 * endorser's settings and gives the simulated host one page with the text and number printed on
 * it. Advance works out the new start from the page's number, and Rewind takes the step back from
 * the stored start. The tests vary the settings, call one or both, and read the start value that
 * is left.
 */
#include "model_fixture.h"

namespace zyv {
namespace {

// A 16-bit Fujitsu endorser that has just printed 10 and would start the next batch at 7.
class EndorserCounter : public ModelFixture {
protected:
    EndorserCounter() {
        Store({{"EA.Endorse.enable", 1}, {"EA.page.index.max.digits", 5}, {"EA.page.index.start.value", 7}});
        m_page.SetText("EA.text", "00010");
        m_page.Set("EA.page.index", 10);
    }

    int Advance(std::uint32_t mask = 2) { return fj4990AdvProperties().AdvancePageCounter(m_bag, mask); }
    int Rewind(std::uint32_t mask = 2) { return fj4990AdvProperties().RewindPageCounter(m_bag, mask); }
    std::optional<std::uint32_t> Start() const { return m_ui.Dword("EA.page.index.start.value"); }

    const rig::host::Bag m_page = m_host.AppendPage();
};

TEST_F(EndorserCounter, StepsAndRewindsInEveryModeAndAcrossTheWrap) {
    constexpr int kUp = 0x82, kDown = 0x81;
    // The count wraps at 65536: 65534 and 3 up make 65537, stored as 1. Counting up from 70000
    // begins at 65535, so 3 more give 2. The rewound value is worked out from the stored start,
    // not copied from the page: 69997 goes back up to 2, not to 70000.
    const struct {
        int enable, step;
        std::uint32_t printed, next, rewound;
    } cases[] = {
        {kUp, 1, 10, 11, 10},         {kUp, 2, 10, 12, 10},       {kDown, 1, 10, 9, 10},
        {kDown, 2, 10, 8, 10},        {kUp, 1, 65535, 0, 65535},  {kDown, 1, 0, 65535, 0},
        {kUp, 3, 65534, 1, 65534},    {kDown, 3, 1, 65534, 1},    {kUp, 0, 10, 10, 10},
        {kUp, 2147483647, 10, 9, 10}, {kDown, 131073, 10, 9, 10}, {kUp, 3, 70000, 2, 65535},
        {kDown, 3, 70000, 69997, 2},  {0, 1, 10, 11, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Store({{"EA.page.index.enable", c.enable}, {"EA.page.index.inc.value", c.step}});
        m_page.Set("EA.page.index", c.printed);
        ASSERT_EQ(Advance(), 0);
        EXPECT_EQ(Start(), c.next);
        ASSERT_EQ(Rewind(), 0);
        EXPECT_EQ(Start(), c.rewound);
    }
}

TEST_F(EndorserCounter, WrapsAtTheChosenDigitsUnderTheEndorsersSide) {
    SetScanner("BBH");
    Store({{"EA.Endorse.enable", 4}});
    // Three digits are chosen out of nine possible, so 999 is followed by 0. The enable value 4
    // puts the keys under Back_Side, and the common start of 7 must not move.
    m_ui.Set("EA.page.index.max.digits", 9, "Attribute.Back_Side");
    m_ui.Set("EA.page.index.digit.count", 3, "Attribute.Back_Side");
    m_page.Set("EA.page.index", 999);
    ASSERT_EQ(bh8000AdvProperties().AdvancePageCounter(m_bag, 8), 0);
    EXPECT_EQ(m_ui.Dword("EA.page.index.start.value", "Attribute.Back_Side"), 0);
    ASSERT_EQ(bh8000AdvProperties().RewindPageCounter(m_bag, 8), 0);
    EXPECT_EQ(m_ui.Dword("EA.page.index.start.value", "Attribute.Back_Side"), 999);
    EXPECT_EQ(Start(), 7);
}

TEST_F(EndorserCounter, PatchSheetsHoldOrLeaveIt) {
    // With 10 printed and 7 stored, 11 means a step on, 10 the printed number held, and 7 a start
    // left untouched. On a capable scanner with 0x04 set, a patch that neither advances nor resets
    // gives 7; without that bit it gives 11.
    const struct {
        int capable, enable, patch, start;
    } cases[] = {
        {1, 0x88, 1, 10}, {1, 0x88, 2, 11}, {1, 0x88, 0, 11},  // reset on patch 1
        {1, 0x84, 2, 10}, {1, 0x84, 1, 7},  {1, 0x84, 0, 7},   // advance on patch 2
        {1, 0x8C, 1, 10}, {1, 0x8C, 2, 10}, {1, 0x8C, 3, 7},   // both
        {0, 0x8C, 1, 11}, {1, 0x80, 1, 11},                    // neither
    };
    Store({{"EA.page.index.reset.patch.type", 8}, {"EA.page.index.inc.patch.type", 2}});
    for (const auto& c : cases) {
        Store({{"Zyvscsi.Imprinter.Reset.On.Patch.Capable", c.capable},
               {"Zyvscsi.Imprinter.Incr.On.Patch.Capable", c.capable},
               {"EA.page.index.enable", c.enable},
               {"EA.page.index.start.value", 7}});
        m_page.Set("Zyvscsi.Patch.Code.Detected", c.patch);
        ASSERT_EQ(Advance(), 0);
        EXPECT_EQ(Start(), c.start) << &c - cases;
    }
    // The bits do not follow the order of the codes: 8 is patch 1 and 2 is patch 2, as stored
    // above. A value with two bits, such as 3, gives 0.
    for (const auto& [bit, code] : {std::pair{1, 3}, {2, 2}, {4, 5}, {8, 1}, {16, 4}, {32, 6}, {3, 0}}) {
        EXPECT_EQ(PatchCodeFromTypeBit(bit), code);
    }
}

TEST_F(EndorserCounter, StaysWhenNothingWasPrinted) {
    EXPECT_EQ(Advance(0), 0);
    // The empty set of keys shows that a rewind with mask 0 returns before it touches a setting.
    EXPECT_THAT(KeysOf("BGS", [&] { EXPECT_EQ(Rewind(0), 0); }), testing::IsEmpty());
    Store({{"EA.Endorse.enable", 0}});
    EXPECT_EQ(Advance(), 0);
    EXPECT_EQ(Rewind(), 0);
    Store({{"EA.Endorse.enable", 1}});
    m_page.SetText("EA.text", "");
    EXPECT_EQ(Advance(), 0);
    EXPECT_EQ(Start(), 7);
}

TEST_F(EndorserCounter, StaysWhenTheStoreFails) {
    // Reset on patch is switched on so that the patch code counts and its failing read shows in
    // the result.
    Store({{"EA.page.index.enable", 0x88}, {"Zyvscsi.Imprinter.Reset.On.Patch.Capable", 1}});
    for (const char* key : {"EA.Endorse.enable", "EA.page.index.max.digits", "EA.text",
                            "Zyvscsi.Patch.Code.Detected", "EA.page.index", "EA.page.index.start.value"}) {
        rig::host::FailKey(key, -77);
        EXPECT_EQ(Advance(), -77) << key;
        rig::host::ClearFailures();
    }
    rig::host::FailCall("BGS_UtilGetCurrentBag", -77);
    EXPECT_EQ(Advance(), -77);
    rig::host::FailCall("BGS_SetSettingDword", -77);
    EXPECT_EQ(Rewind(), -77);
    EXPECT_EQ(Start(), 7);
}

}  // namespace
}  // namespace zyv
