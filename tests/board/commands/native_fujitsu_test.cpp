// What the native settings command composes for a Fujitsu-family scanner.
#include "board/commands/native_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks, byte for byte, which SCSI commands follow when settings are offered to the native
// command on a Fujitsu scanner. Some helpers build the settings of one block, others spell the
// command expected for it. SetAll offers the settings one by one and returns the commands they
// caused. The command object remembers what it has sent, so the order of steps within a test
// matters, and InitPacket makes it forget.
class NativeOnFujitsu : public NativeFixture {
protected:
    static sim::Model Model() { return sim::ModelNamed("FUJITSU fi-5650C"); }

    static Settings Endorser(std::uint32_t side, std::uint32_t digits = 5, std::uint32_t start = 0x0102) {
        return {Number("EA.Endorse.enable", side), Number("EA.page.index.digit.count", digits),
                Number("EA.page.index.start.value", start)};
    }
    struct Format {
        std::uint32_t counter = 0x82, step = 1, digits = 5, top = 0, rotation = 1;
        std::string text = "ABC";
    };
    // The text comes last, and one packet goes out with that sixth setting.
    static Settings Print(const Format& format) {
        return {Number("EA.page.index.enable", format.counter),
                Number("EA.page.index.inc.value", format.step),
                Number("EA.page.index.digit.count", format.digits),
                Number("EA.text.offset.top", format.top),
                Number("EA.char.rotation", format.rotation),
                {"EA.format.string", BagValue(format.text)}};
    }
    static Settings Dropout(std::uint32_t front, std::uint32_t back) {
        return {Number("ScannerColorDropout.Front.BaseColor", front),
                Number("ScannerColorDropout.Back.BaseColor", back)};
    }

    // The length has a single free hex digit, so the data must stay below 16 bytes.
    static std::string C1(std::string_view data) {
        return Wire("C1 00000000000000 0" + LengthOf(data).substr(1) + " 00", data);
    }
    static std::string Ea(std::string_view data) {
        return Wire("2A 00 90 00 0000 0000" + LengthOf(data) + " 00", data);
    }
    static std::string ModePage(const std::string& page) {
        return Wire("15 10 00 00 0C 00", "00000000" + page);
    }

private:
    // The data is spaced hex text, so its bytes are half its digits: 80 80 0102 has 8 digits and
    // gives 04.
    static std::string LengthOf(std::string_view data) {
        return sim::Hex(sim::Bytes{static_cast<std::uint8_t>(HexOf(data).size() / 2)});
    }
};

// In byte 1, 40h goes with side 4, 20h with a four-byte start value and 80h with the endorser off.
// Side 4 with 6 digits gives 00 60; switching off keeps the side but returns to five digits, hence
// 00 C0.
TEST_F(NativeOnFujitsu, EndorserCommandCarriesSideWidthAndStartValue) {
    Build(Model());
    EXPECT_THAT(SetAll(Endorser(2)), ElementsAre(Wire("C1 00 00 00 00 00 00 00 04 00", "80 00 0102")));
    EXPECT_THAT(SetAll(Endorser(0)), ElementsAre(C1("80 80 0102")));
    EXPECT_THAT(SetAll(Endorser(4, 6, 0x123456)), ElementsAre(C1("00 60 00123456")));
    EXPECT_THAT(SetAll(Endorser(0)), ElementsAre(C1("00 C0 0102"))) << "the side in use is switched off";
    EXPECT_THAT(SetAll(Endorser(1)), ElementsAre(C1("80 00 0102")));

    // The host's minimum of 8 widens the start value although 4 digits are asked for. The print
    // packet ignores it: its 01 lacks the 10h of a wide counter.
    m_host.ui.Set("EA.page.index.min.digits", 8);
    EXPECT_THAT(SetAll(Endorser(2, 4)), ElementsAre(C1("80 20 00000102")));
    EXPECT_THAT(SetAll(Print({.digits = 4})),
                ElementsAre(Ea("80 01 00000000 00000000 0000 00 00000000 03 414243")))
        << "the packet's counter stays narrow";
}

// Side 1 leaves the choice open: with both endorsers it gave 80 00 like side 2, here it gives 00
// 40.
TEST_F(NativeOnFujitsu, EitherSideMeansTheBackWhenOnlyThatHasAnEndorser) {
    Build(Model().Without(sim::feature::kFujitsuFrontEndorser));
    EXPECT_THAT(SetAll(Endorser(1)), ElementsAre(C1("00 40 0102")));
    EXPECT_THAT(SetAll(Print({})), ElementsAre(Ea("00 01 00000000 00000000 0000 00 00000000 03 414243")));
}

TEST_F(NativeOnFujitsu, EaPacketCarriesThePrintFormat) {
    Build(Model());
    ASSERT_EQ(Set("EA.Endorse.enable", 2), 0);
    // Before any text is set the packet has no data at all. An empty text set later still sends
    // the 18-byte header, as in the last case below.
    EXPECT_THAT(SetAll(Print({.text = ""})), ElementsAre(Wire("2A 00 90 00 0000 000000 00")))
        << "no text yet";

    // Byte 1 is the step, capped at 2, plus 10h for a wide counter and 20h for counting down: 81h,
    // step 7 and 8 digits give 32h. Rotations 2, 4 and 8 are sent as 1, 2 and 3. Each case must
    // differ from the one before, or nothing would go out.
    const std::pair<Format, const char*> cases[] = {
        {{0x81, 7, 8, 0x01020304, 8, "ABC"}, "80 32 00000000 01020304 0000 03 00000000 03 414243"},
        {{0x82, 0, 5, 600, 4, "Z"}, "80 00 00000000 00000258 0000 02 00000000 01 5A"},
        {{0x82, 2, 6, 600, 2, "Z"}, "80 12 00000000 00000258 0000 01 00000000 01 5A"},
        {{0x82, 1, 5, 0, 3, ""}, "80 01 00000000 00000000 0000 01 00000000 00"},
    };
    for (const auto& [format, packet] : cases) EXPECT_THAT(SetAll(Print(format)), ElementsAre(Ea(packet)));
}

TEST_F(NativeOnFujitsu, LongTextIsCutToTheScannersLimitAndAlwaysCountsAsNew) {
    Build(Model());
    // 43 characters are left, 2Bh in the length byte, and each D is 44h, hence 86 digits of 4.
    // Both rounds send it, whereas an unchanged text that fits is skipped.
    const std::string packet = Ea("00 01 00000000 00000000 0000 00 00000000 2B" + std::string(2 * 43, '4'));
    for (int round = 0; round < 2; ++round)
        EXPECT_THAT(SetAll(Print({.text = std::string(200, 'D')})), ElementsAre(packet));
}

TEST(EaPacket, TextNeverOutgrowsThePacket) {
    EaPacketBlock block;
    // The limit of 255 exceeds the room, so the text stops at 60 bytes behind the 18-byte header,
    // 78 in all. Byte 17 is the text length.
    block.SetText(std::string(200, 'D'), 255);
    EXPECT_EQ(block.Packet().size(), 78u);
    EXPECT_EQ(block.Packet()[17], 60);
}

TEST_F(NativeOnFujitsu, CounterSwitchedOffLastHoldsThePacketUntilTheNextKey) {
    Build(Model());
    Settings settings = Print({.counter = 0x80});
    // The text now comes first and the switched-off counter last, so the key that completes the
    // block holds it back. The top offset then releases the packet.
    std::swap(settings.front(), settings.back());
    EXPECT_THAT(SetAll(settings), IsEmpty());
    EXPECT_EQ(SetAll({Number("EA.text.offset.top", 0)}).size(), 1u);
}

TEST_F(NativeOnFujitsu, TextTypeChangeSendsTheSamePacketWithTheNextFullSet) {
    Build(Model());
    const Lines sent = SetAll(Print({}));
    ASSERT_EQ(sent.size(), 1u);
    // Zero against nonzero is what counts. The type starts nonzero, so 0 is a change and a second
    // 0 is not; 7 is one again, 1 after it is not.
    const std::pair<std::uint32_t, bool> cases[] = {{0, true}, {0, false}, {7, true}, {1, false}};
    for (const auto& c : cases) {
        EXPECT_THAT(SetAll({Number("EA.format.string.type", c.first)}), IsEmpty());
        EXPECT_EQ(SetAll(Print({})), c.second ? sent : Lines{}) << "case " << &c - cases;
    }
}

TEST_F(NativeOnFujitsu, FlagsAndStepFollowTheSettings) {
    Build(Model());
    std::uint32_t flags = 0;
    ASSERT_TRUE(m_native->GetEndorserFlags(flags));
    EXPECT_EQ(flags, 3u);

    // Flag bit 0 follows a nonzero text type, bit 1 a running counter. 81h counts down, so step 2
    // is answered as -2; 80h has no direction and 03h lacks the 80h, so both leave bit 1 clear.
    const struct {
        std::uint32_t type, counter, flags;
        std::int32_t step;
    } cases[] = {{1, 0x81, 3, -2}, {0, 0x82, 2, 2}, {5, 0x80, 1, 2}, {0, 0x03, 0, 2}};
    for (const auto& c : cases) {
        SetAll({Number("EA.format.string.type", c.type), Number("EA.page.index.enable", c.counter),
                Number("EA.page.index.inc.value", 2)});
        std::int32_t step = 0;
        EXPECT_TRUE(m_native->GetEndorserFlags(flags) && m_native->GetPageIndexStep(step));
        EXPECT_EQ(std::pair(flags, step), std::pair(c.flags, c.step)) << c.counter;
    }
}

TEST_F(NativeOnFujitsu, DropoutPageCarriesBothSides) {
    Build(Model());
    EXPECT_THAT(SetAll(Dropout(0, 0)), ElementsAre(ModePage("39 06 00 0000000000")));
    EXPECT_THAT(SetAll(Dropout(32, 64)), ElementsAre(ModePage("39 06 8B 0000000000")));
    EXPECT_THAT(SetAll(Dropout(128, 96)), ElementsAre(ModePage("39 06 09 0000000000")));
}

TEST_F(NativeOnFujitsu, UnchangedBlockIsSentAgainOnlyWhenTheScannerMayLackIt) {
    Build(Model());
    const std::pair<Settings, sim::Matcher> blocks[] = {{Endorser(2), sim::Opcode(0xC1)},
                                                        {Print({}), sim::SendOf(0x90)},
                                                        {Dropout(32, 64), sim::Opcode(0x15)}};
    for (const auto& [settings, command] : blocks) {
        SCOPED_TRACE(settings.front().first);
        const Lines sent = SetAll(settings);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_THAT(SetAll(settings), IsEmpty());

        m_native->InitPacket();
        TheScanner().ClearLog();
        EXPECT_EQ(SetAll(settings), sent) << "after a reset";

        // The block is sent with its last setting, so that one reports the failure while the
        // earlier ones answer 0. A failed block must not count as delivered, or the next offer
        // would be skipped.
        for (const auto& [sense, result] :
             {std::pair(sim::sense::kInvalidParameter, -2), std::pair(sim::sense::kUnitAttention, -34)}) {
            m_native->InitPacket();
            TheScanner().Fail(command, sense);
            SetAll({settings.begin(), settings.end() - 1});
            EXPECT_EQ(Set(settings.back().first, settings.back().second), result);
            TheScanner().ClearLog();
            EXPECT_EQ(SetAll(settings), sent) << "after a failure";
        }
        m_native->InitPacket();
        TheScanner().ClearLog();
    }
}

TEST_F(NativeOnFujitsu, RunningBatchKeepsItsEndorserAndTheNextOneRestartsTheCounter) {
    Build(Model());
    m_record.bBatchActive = m_record.bStartSeen = 1;
    ASSERT_EQ(SetAll(Endorser(2)).size(), 1u);

    // With the batch active and bStartSeen at 0, settings are accepted but neither sent nor kept:
    // afterwards side 2 still counts as unchanged.
    m_record.bStartSeen = 0;
    EXPECT_THAT(SetAll(Endorser(4, 8, 7)), IsEmpty());
    EXPECT_THAT(SetAll(Print({})), IsEmpty());

    m_record.bBatchActive = 0;
    EXPECT_THAT(SetAll(Endorser(2)), IsEmpty());
    // The same block must go out again, since it carries the start value 0102 for the counter.
    m_native->MarkEndorserChanged();
    EXPECT_THAT(SetAll(Endorser(2)), ElementsAre(C1("80 00 0102")));
}

TEST_F(NativeOnFujitsu, SettingsWithNowhereToGoAreDroppedSilently) {
    Build(Model().WithoutEndorser());
    EXPECT_THAT(SetAll(Endorser(2)), IsEmpty());
    EXPECT_THAT(SetAll(Print({})), IsEmpty());
    EXPECT_THAT(SetAll({Number("Zyvscsi.Endorser.Selection", 2), Number("EA.text.offset.left.print", 9),
                        Number("Zyvscsi.ADF.Timeout", 9), Number("Zyvscsi.Sleep.Mode.Timeout", 9)}),
                IsEmpty());
    for (const char* unknown :
         {"JPEG.Quality.Rank", "Zyvscsi.Multifeed.Resolve.Action", "Zyvscsi.Multifeed.Leftmost.Zone.Top"})
        EXPECT_EQ(Set(unknown, 1), -2) << unknown;
}

TEST_F(NativeOnFujitsu, CropPageGoesOutEveryTime) {
    Build(Model());
    for (int round = 0; round < 2; ++round)
        EXPECT_THAT(SetAll({Number("auto_crop", 1)}), ElementsAre(ModePage("3C 06 80 80 00 000000")));
    EXPECT_TRUE(m_native->IsAutoCropEnabled());
    EXPECT_FALSE(m_native->IsAutoDeskewEnabled());

    // With false the value is stored without a command, and the next crop setting carries it as
    // the 80h in byte 4.
    EXPECT_TRUE(m_native->ApplyAutoDeskew(BagValue(1u), false));
    EXPECT_THAT(SetAll({Number("auto_crop", 2)}), ElementsAre(ModePage("3C 06 00 00 80 000000")));
    EXPECT_TRUE(m_native->IsAutoDeskewEnabled());
    m_native->InitPacket();
    EXPECT_FALSE(m_native->IsAutoDeskewEnabled());
}

TEST_F(NativeOnFujitsu, JpegSettingsReachTheWindow) {
    Build(Model());
    const auto compression = [&](const Settings& settings) {
        Configure({.mode = sim::ColorMode::Color});
        SetAll(settings);
        TheScanner().Load(1);
        ScanBatch({.mode = sim::ColorMode::Color});
        // An 8-byte header precedes the window descriptor, whose bytes 32 and 33 are the
        // compression type and argument.
        const sim::Bytes window = TheScanner().Log(sim::Opcode(0x24)).at(0).out;
        return sim::Bytes{window.at(8 + 32), window.at(8 + 33)};
    };
    EXPECT_THAT(compression({Number("JPEG.Enable", 0x80), Number("JPEG.Quality.Custom.Value", 80)}),
                ElementsAre(0x81, 6));
    // Argument 6 remains from the quality of 80 offered before; the YUV value changes the type
    // alone.
    EXPECT_THAT(compression({Number("JPEG.YUV.Custom.Value", 0x40)}), ElementsAre(0x82, 6));
}

}  // namespace
}  // namespace zyv
