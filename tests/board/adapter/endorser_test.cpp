/*
 * Checks what the endorser prints against a simulated scanner. Each scanning test opens a scanner,
 * writes the endorser settings into the user's bag and scans, then compares the imprints, the
 * result bags or the raw text packet. The counter's next start value lives in the user's bag and
 * so carries over from one batch to the next, until Endorse sets it back to 41.
 */
#include "board/adapter/adapter_fixture.h"
#include "board/endorser_format.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EndorserTest : public AdapterTest {
protected:
    // Counts up by one from 41.
    void Endorse(const std::string& text, std::uint32_t digits = 5) {
        m_host.ui.SetText("EA.format.string", text);
        SetUser({{"EA.Endorse.enable", 1},
                 {"EA.format.string.type", 1},
                 {"EA.page.index.enable", 0x82},
                 {"EA.page.index.digit.count", digits},
                 {"EA.page.index.start.value", 41}});
    }

    // A batch that has used up its sheets ends with -37, so any other status marks a scan that
    // broke off.
    Batch ScanSheets(int count, const BatchSettings& settings = {}) {
        TheScanner().Load(count);
        Batch batch = ScanBatch(settings);
        EXPECT_EQ(batch.status, -37);
        return batch;
    }

    std::vector<std::string> Printed() {
        std::vector<std::string> texts;
        for (const sim::Imprint& imprint : TheScanner().Imprints()) texts.push_back(imprint.text);
        return texts;
    }

    // As it last went to the scanner, in the Fujitsu command set's packet.
    std::string DeviceText() {
        // The text starts at byte 18 of the packet. If none was sent, size() - 1 wraps around and
        // at() throws, so the test fails instead of reading outside the log.
        const auto packets = TheScanner().Log(sim::SendOf(0x90));
        const sim::Bytes& packet = packets.at(packets.size() - 1).out;
        return {packet.begin() + 18, packet.end()};
    }
};

class EveryMakeTest : public EndorserTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Endorser, EveryMakeTest,
                         testing::Values(kFujitsuFamily, kExtendedFamily, kReadsAhead, "BBH 9",
                                         "Canon DR-X10C ZEF"));

TEST_P(EveryMakeTest, PrintsItsTextAndTheCounterStepsAcrossBatches) {
    m_clock.SetNow({.year = 2031, .month = 3, .day = 9, .dayOfYear = 68});
    OpenScanner(GetParam());
    Endorse("&YYYY-");
    ScanSheets(2, {.duplex = true});
    // Two sheets take 41 and 42. The back bag belongs to the second sheet, and the next start is
    // 43, which the following batch prints.
    EXPECT_EQ(m_host.back.Text("EA.text"), "2031-00042");
    EXPECT_EQ(m_host.back.Dword("EA.page.index"), 42);
    EXPECT_EQ(m_host.ui.Dword("EA.page.index.start.value"), 43);
    ScanSheets(1);
    EXPECT_THAT(Printed(), ElementsAre("2031-00041", "2031-00042", "2031-00043"));

    // Pages that are not endorsed get no earlier page's text.
    m_host.ui.SetText("EA.format.string", "");
    SetUser({{"EA.Endorse.enable", 0}, {"EA.format.string.type", 0}, {"EA.page.index.enable", 0}});
    ScanSheets(1);
    EXPECT_EQ(Printed().size(), 3);
    EXPECT_EQ(m_host.front.Text("EA.text"), "");
    EXPECT_EQ(m_host.front.Dword("EA.page.index"), 0);
    EXPECT_EQ(m_host.ui.Dword("EA.page.index.start.value"), 44);
}

TEST_P(EveryMakeTest, CountsOnAfterAUnitAttentionInMidBatch) {
    OpenScanner(GetParam()).RaiseAt(3, sim::sense::kUnitAttention);
    Endorse("No.");
    ExpectSheets(ScanSheets(4), 1, 4);
    EXPECT_THAT(Printed(), ElementsAre("No.00041", "No.00042", "No.00043", "No.00044"));
}

TEST_F(EndorserTest, TextIsCutSoThatThePlaceholderStaysWhole) {
    OpenScanner(kFujitsuFamily);  // with room for 43 characters
    const std::string letters(60, 'x');
    // Six digits go out as a width of 8. With 0 digits the start value decides: 7 still gives a
    // counter, 0 gives none. The placeholder takes 5 of the 43 characters and leaves 38 for
    // letters; without a counter the letters get all 43.
    const struct {
        std::string text;
        std::uint32_t mode, digits, start;
        std::string sent;
    } cases[] = {
        {"No.", 0x82, 0, 7, "No.%05ud"},
        {"No.", 0x82, 6, 0, "No.%08ud"},
        {"No.", 0x82, 0, 0, "No."},
        {letters, 0x82, 5, 1, letters.substr(0, 38) + "%05ud"},
        {letters, 0x00, 5, 1, letters.substr(0, 43)},
    };
    for (const auto& row : cases) {
        Endorse(row.text, row.digits);
        // After Endorse, which has just set mode 0x82 and start 41.
        SetUser({{"EA.page.index.enable", row.mode}, {"EA.page.index.start.value", row.start}});
        ScanSheets(1);
        EXPECT_EQ(DeviceText(), row.sent);
    }
}

TEST_F(EndorserTest, BlankTextWithoutCounterSwitchesTheEndorserOff) {
    OpenScanner(kFujitsuFamily);
    Endorse("   ");
    SetUser({{"EA.page.index.enable", 0}});
    ScanSheets(1);
    EXPECT_THAT(Printed(), IsEmpty());
}

TEST_F(EndorserTest, HugeDigitCountIsHarmless) {
    OpenScanner("Canon DR-X10C ZEF");
    Endorse("A", 0x7FFFFFFF);
    ScanSheets(1);
    // One letter, 37 zeros and two digits make 40 characters, so the digit count asked for is cut
    // to a fixed room.
    EXPECT_THAT(Printed(), ElementsAre("A" + std::string(37, '0') + "41"));
}

TEST_F(EndorserTest, UnitAttentionInAReplayDoesNotLeaveTheGroupOneStartLate) {
    OpenScanner(kExtendedFamily);
    Endorse("No.");
    // The first thing that the replay sends switches a printer off.
    TheScanner().Fail(sim::SendOf(0xEC), sim::sense::kUnitAttention);
    ScanSheets(1);
    Endorse("Ref ");
    ScanSheets(1);
    EXPECT_THAT(Printed(), ElementsAre("No.00041", "Ref 00041"));
}

// A placeholder is a percent sign with two digits, of which a leading 0 pads with zeros: %05ud
// turns 42 into 00042, %10ud puts eight spaces before it. What follows the placeholder is dropped,
// and the other percent signs here stay as text.
TEST(FillInCounter, NeverTakesTheScannersTextForAFormat) {
    const std::pair<const char*, const char*> cases[] = {
        {"INV-%05ud tail", "INV-00042"},
        {"%10ud", "        42"},
        {"%00", "42"},
        {"50% off", "50% off"},
        {"%s%s%n", "%s%s%n"},
        {"a%5", "a%5"},
        {"a%", "a%"},
        {"plain", "plain"},
    };
    for (const auto& [text, filled] : cases) EXPECT_EQ(FillInCounter(text, 42), filled);
    EXPECT_EQ(FillInCounter("%99", -1), std::string(97, ' ') + "-1");
}

}  // namespace
}  // namespace zyv
