// The imprinter's two pages, and what the host may ask about the imprinter.
#include "drivers/extended/recording_driver.h"

namespace zyv {
namespace {

// Checks the two pages that print on the sheets: the one with the imprinter's settings (0xEC) and
// the one with its text (0xED). The tests fill the bytes of the capability record and the host's
// settings, call the driver's setters and compare the recorded traffic byte by byte. Settings are
// gathered and go out as one page for the whole group, while text goes out when it or its printer
// has changed. TakeTraffic also marks the start of the next step, so its calls cannot be moved
// freely.
class ImprinterTest : public RecordingFixture {
protected:
    ImprinterTest() {
        // The printers 1, 2 and 3 have the bits 0x80, 0x40 and 0x20, so 0x60 in a later test means
        // 2 and 3, and 0x0F means none.
        m_d4[4] = 0xA0;  // printers 1 and 3
        m_d4[5] = 0x03;
        m_d4[13] = 5;
        m_driver.Give(12, 20);
        m_host.ui.Set("EA.page.index.digit.count", 5);
        m_host.ui.Set("EA.page.index.min.digits", 3);
    }

    Lines SendGroup(std::uint32_t indexMode = 0x8D) {
        const std::pair<Driver::Setter, std::uint32_t> group[] = {
            {&Driver::SetEndorserEnable, 4},
            {&Driver::SetImprintOnPatch, 2},
            {&Driver::SetCharSize, 0x103},
            {&Driver::SetCharRotation, 2},
            {&Driver::SetCharSpacing, 5},
            {&Driver::SetPageIndexEnable, indexMode},
            {&Driver::SetPageIndexIncOnPatch, indexMode},
            {&Driver::SetPageIndexResetOnPatch, indexMode},
            {&Driver::SetPageIndexDigitCount, 2},
            {&Driver::SetPageIndexIncValue, 0x10005},
            {&Driver::SetPageIndexStartValue, 1234567},
            {&Driver::SetPageIndexResetValue, 0x01020304},
            {&Driver::SetPageIndexIncPatchType, 8},
            {&Driver::SetPageIndexResetPatchType, 4},
            {&Driver::SetTextOffsetLeft, 0x0B0C},
            {&Driver::SetTextOffsetTop, 0x090A},
        };
        for (const auto& [setter, value] : group) Set(setter, value);
        return TakeTraffic();
    }
    // The page's bytes 0 to 27 and 72 to 75.
    static Lines Page(const std::string& head, const std::string& offsets = "00000000") {
        // The head is filled with zeros up to byte 72, at two digits for each byte, so it must not
        // be longer than that. Its first byte, the printer, is repeated in the command.
        const std::string bytes = HexOf(head);
        return {Wire("EC" + bytes.substr(0, 2) + "00",
                     bytes + std::string(2 * 72 - bytes.size(), '0') + offsets)};
    }
    static Lines TextPage(std::string_view printerAndKind, std::string_view text) {
        // The length counts the closing zero and comes low byte first: "Box" gives 04 00. It is
        // held in one byte, so the helper is good for texts of up to 254 characters.
        sim::Bytes bytes{static_cast<std::uint8_t>(text.size() + 1), 0};
        bytes.insert(bytes.end(), text.begin(), text.end());
        return {
            Wire("ED" + std::string(printerAndKind), std::string(printerAndKind) + sim::Hex(bytes) + "00")};
    }
    Lines SendText(std::string_view text) {
        EXPECT_TRUE(m_driver.SetEndorserSelectionB(8, true));
        EXPECT_TRUE(m_driver.SetFormatString(text, true));
        return TakeTraffic();
    }

    // Bound before the constructor's body runs, which is why the body can already write through it
    // although it is declared last.
    std::array<std::uint8_t, 608>& m_d4 = m_driver.m_capabilityRecord.bytes;
};

TEST_F(ImprinterTest, EveryGroupSendsThePageOnceWithItsStartValue) {
    m_driver.Allow({57, 69, 72, 75, 76, 77});
    // Shows what becomes of the values in the group: the start value 1234567 keeps its last five
    // digits, 34567 or 0x8707, and the step 0x10005 keeps its low 16 bits, 0005. The digit count
    // of 2 is raised to the minimum of 3.
    const Lines page =
        Page("03 90 00 03 02 05 8D 0000 03 0000 0005 00000000 00008707 01020304 01 05", "090A0B0C");
    EXPECT_EQ(SendGroup(), page);
    EXPECT_EQ(SendGroup(), page);
    // This is minus 5 as an unsigned number: with mode 0x8D the counter goes down by the step.
    // With 0x86 it goes up, and the same question gives 5.
    EXPECT_EQ(Ask(&Driver::GetCounterValue), 0xFFFFFFFBu);
    EXPECT_EQ(Ask(&Driver::GetEndorserWord), 3u);

    // Counting up rules out the increment on a patch; without a mode there is no page index.
    EXPECT_EQ(SendGroup(0x86)[0].substr(7 + 2 * 6, 2), "82");
    // The seven characters skipped are the command's six digits and the separator, and byte 6
    // holds the mode. In the line above, 0x86 loses its bit 0x04.
    EXPECT_EQ(SendGroup(0x80)[0].substr(7 + 2 * 6, 2), "02");
    EXPECT_EQ(Ask(&Driver::GetCounterValue), 5u);
    EXPECT_EQ(Ask(&Driver::GetEndorserWord), 1u);
}

TEST_F(ImprinterTest, ScannerWithoutTheOptionalFunctionsStillPrints) {
    m_d4[5] = 0x01;
    // The same group as before, but size, rotation, spacing, reset value, patch types and left
    // offset stay zero, and the mode drops from 8D to 81.
    EXPECT_EQ(SendGroup(), Page("03 80 00 00 00 00 81 0000 03 0000 0005 00000000 00008707", "090A0000"));
}

TEST_F(ImprinterTest, NothingIsSentWithoutAnImprinter) {
    m_d4[4] = 0x0F;
    EXPECT_EQ(SendGroup(), Lines{});
    // Passes only if all four calls refuse. The first one to accept would end the chain and fail
    // the check.
    EXPECT_FALSE(m_driver.SetFormatString("x", true) || Set(&Driver::SetEndorserSelectionB, 8) ||
                 Set(&Driver::SetFormatStringType, 0) || Set(&Driver::SetEndorseEnableA, 0));
    EXPECT_EQ(Ask(&Driver::GetPageIndexMaxDigits), 0u);
    EXPECT_EQ(Ask(&Driver::GetFormatStringCapable), 0u);
}

TEST_F(ImprinterTest, SwitchingOffDoesNotWaitForTheGroup) {
    m_d4[4] = 0x60;  // printers 2 and 3
    EXPECT_FALSE(Set(&Driver::SetEndorserEnable, 0) || Set(&Driver::SetEndorserEnable, 16) ||
                 Set(&Driver::SetEndorserSelectionA, 8));
    EXPECT_TRUE(Set(&Driver::SetEndorserSelectionA, 4));
    EXPECT_TRUE(Set(&Driver::SetEndorseEnableA, 1));
    // Repeats a value that is already in force. It succeeds, but the traffic below still holds a
    // single page.
    EXPECT_TRUE(Set(&Driver::SetEndorseEnableA, 1));
    EXPECT_EQ(TakeTraffic(), Page("02 00"));

    // A page whose send failed is not sent again until it changes.
    m_driver.sendsSucceed = false;
    EXPECT_FALSE(Set(&Driver::SetEndorseEnableB, 0));
    EXPECT_TRUE(Set(&Driver::SetEndorseEnableB, 0));
    EXPECT_EQ(TakeTraffic(), Page("03 00"));
}

TEST_F(ImprinterTest, TextGoesOutWhenItOrItsPrinterIsNew) {
    // Written out in bytes, so that this line also vouches for the TextPage helper used in the
    // rest of the tests.
    EXPECT_EQ(SendText("Box"), Lines{Wire("ED 0101", "01 01 04 00 426F78 00")});
    EXPECT_EQ(SendText("Box"), Lines{});
    EXPECT_EQ(SendText("Bo"), TextPage("0101", "Bo"));
    m_driver.ResetImageDeletion();
    EXPECT_EQ(SendText("Bo"), TextPage("0101", "Bo"));

    m_driver.SetFormatString("Bo", true);
    EXPECT_FALSE(m_driver.SetEndorserSelectionB(1, true));
    // Changing the printer is enough to send the text again, now to printer 3, without another
    // call to SetFormatString.
    EXPECT_TRUE(m_driver.SetEndorserSelectionB(2, true));
    EXPECT_EQ(TakeTraffic(), TextPage("0301", "Bo"));
}

TEST_F(ImprinterTest, TextRules) {
    const std::string tooLong(200, 'x');
    const struct {
        const char* make;
        std::string format, text;
        const char* printerAndKind = "0101";
    } cases[] = {
        {"Kodak", "Batch %05ud", "Batch "},
        {"Kodak", "10% fraud", "10% fraud"},
        {"Kodak", "5% of [A\\B]%ud", "5% of [A\\B]"},
        {"Kodak", tooLong, tooLong.substr(0, 149)},
        {"FUJITSU", "Batch %05ud", "Batch %05ud", "0102"},
        {"Canon", "Box\\X [0001]", "Box\\\\X [0001]"},
        {"Canon", "\\YMD-\\TIME\\DMY\\MDY", "\\YMD-\\TIME\\DMY\\MDY"},
        {"Canon", "A[B]", "A\\[B\\]"},
        {"Canon", "[A] [1st", "\\[A\\] \\[1st"},
        {"Canon", "abcdefghijklmnopqrst[0001]", "abcdefghijklmnop[0001]"},
        {"Canon", tooLong, tooLong.substr(0, 22)},
        {"Canon", "abcdefghijklmnopqrst%05ud", "abcdefghijklmnopq"},
    };
    // Canon text has room for 22 characters here. Twenty letters and "[0001]" would make 26, so
    // the letters are cut to 16 and the counter stays whole. Kodak text loses the "%05ud", while
    // the FUJITSU page keeps it and is sent as kind 02.
    for (const auto& c : cases) {
        SetMake(c.make);
        EXPECT_EQ(SendText(c.format), TextPage(c.printerAndKind, c.text)) << c.format;
    }

    m_driver.Give(12, 250);
    // The make is still Canon, so the 100 backslashes double to 200 and are then cut at 149. With
    // the closing zero that is 150 bytes.
    EXPECT_EQ(SendText(std::string(100, '\\')), TextPage("0101", std::string(149, '\\')));
    m_d4[84] = 1;
    m_d4[86] = 2;
    EXPECT_EQ(SendText("%05ud"), TextPage("0102", "%05ud"));
}

TEST_F(ImprinterTest, TextRoom) {
    const struct {
        const char* make;
        std::uint32_t family;
        bool counts;
        std::uint8_t least, most;
        std::uint32_t textMax, digits, room;
    } cases[] = {
        {"Kodak", 1, true, 0, 9, 40, 6, 34},    {"Kodak", 1, true, 0, 9, 40, 2, 36},
        {"Kodak", 1, true, 0, 9, 40, 41, 0},    {"Kodak", 1, false, 0, 9, 40, 6, 40},
        {"Kodak", 5, true, 0, 9, 40, 6, 38},    {"Kodak", 5, true, 0, 9, 1, 6, 0},
        {"FUJITSU", 0, true, 0, 5, 40, 2, 32},  {"FUJITSU", 0, true, 0, 8, 40, 2, 32},
        {"FUJITSU", 0, true, 1, 5, 40, 2, 35},  {"FUJITSU", 0, true, 0, 5, 3, 2, 0},
        {"FUJITSU", 0, true, 3, 8, 40, 6, 34},  {"FUJITSU", 0, false, 0, 8, 40, 6, 37},
        {"FUJITSU", 0, false, 3, 8, 40, 6, 40}, {"Canon", 2, false, 0, 9, 100, 6, 63},
    };
    // With 40 characters and 6 digits the first row leaves 34. Asking for 41 digits gives 0 and
    // not a wrapped number, and without a counter the Kodak rows keep all 40.
    for (const auto& c : cases) {
        SetMake(c.make);
        m_record.dwScannerFamily = c.family;
        m_host.ui.Set("EA.page.index.enable", c.counts ? 0x82 : 0x02);
        m_d4[12] = c.least;
        m_d4[13] = c.most;
        m_driver.Give(12, c.textMax);
        EXPECT_EQ(Ask(&Driver::GetTextRoom, c.digits), c.room) << "case " << &c - cases;
    }
    // The last case gave 100, but for this make the capability reads 72.
    EXPECT_EQ(m_driver.GetCapability(Capability{12}), 72u);
}

TEST_F(ImprinterTest, LimitsComeFromTheCapabilityRecord) {
    m_d4[5] = 0x0B;
    m_d4[10] = 0xF5;
    // Fills the bytes 12 to 19: the least and most digits, then the largest start value in four
    // bytes and the largest step in two, both high byte first.
    std::ranges::copy(sim::Bytes{3, 8, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}, &m_d4[12]);
    m_d4[64] = 0x12;
    m_driver.Give(11, 6);

    std::uint32_t width = 0;
    EXPECT_TRUE(m_driver.ProbeImprinter(width, false));
    EXPECT_EQ(width, 24u);
    EXPECT_EQ(Ask(&Driver::GetCharRotationCapable), 0x0Bu);
    // Only part of byte 10 is passed on: 0xF5 loses the bits 0x70.
    EXPECT_EQ(Ask(&Driver::GetPageIndexCapable), 0x85u);
    EXPECT_EQ(Ask(&Driver::GetPageIndexMaxStart), 0x01020304u);
    EXPECT_EQ(Ask(&Driver::GetPageIndexMaxStep), 0x0506u);
    EXPECT_EQ(Ask(&Driver::GetEndorseCapable), 7u);
    EXPECT_EQ(Ask(&Driver::GetTextOffsetTopMax), 0u);
    m_d4[62] = 0x80;
    // Byte 64 is the high byte of this limit, but it counts only once bit 0x80 of byte 62 is set.
    // Before that the answer is 0.
    EXPECT_EQ(Ask(&Driver::GetTextOffsetTopMax), 0x1200u);
}

}  // namespace
}  // namespace zyv
