// The capabilities and identities that the native settings command answers.
#include "board/commands/native_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using Query = bool (CMD_SetNativeX::*)(std::uint32_t&);

// Checks what the native command answers about counter limits, print area, character rotation and
// firmware texts. Ask calls a query through a member pointer, so a table of queries and values can
// cover many of them. On a Fujitsu scanner the counter limits come from page F0h, read during
// InitPacket; Reprobe alters that page and has it read again. Other answers follow the device
// record or the host's settings, which tests change directly.
class NativeQueries : public NativeFixture {
protected:
    std::uint32_t Ask(Query query) {
        // This start value shows up if a query answers true without writing its result.
        std::uint32_t value = 0xDEAD;
        EXPECT_TRUE(((*m_native).*query)(value));
        return value;
    }
    // The order is that of the limit vectors in the tests, so a new entry belongs in both.
    std::vector<std::uint32_t> CounterLimits() {
        using N = CMD_SetNativeX;
        return {Ask(&N::GetPageIndexMaxStep),    Ask(&N::GetPageIndexMaxStart),
                Ask(&N::GetPageIndexMinDigits),  Ask(&N::GetPageIndexMaxDigits),
                Ask(&N::GetPageIndexCapability), Ask(&N::IsFormatStringCapable)};
    }
    std::uint32_t Digits(std::uint32_t digits, std::uint32_t maxDigits) {
        EXPECT_TRUE(m_native->ClampPageIndexDigits(digits, maxDigits));
        return digits;
    }
    std::int32_t Room(std::uint32_t digits) {
        std::int32_t room = -1;
        EXPECT_TRUE(m_native->GetFormatStringRoom(room, digits));
        return room;
    }
    // Has the command look at a page F0h with these endorser bytes.
    void Reprobe(std::uint8_t byte32, std::uint8_t byte92, std::uint8_t byte93) {
        // The rewrite applies to one reply, so it must be in place before InitPacket reads the
        // page.
        TheScanner().Rewrite(
            sim::CdbStartsWith({0x12, 0x01, 0xF0}),
            [=](const sim::Exchange&, sim::Reply& reply) {
                reply.data.at(32) = byte32;
                reply.data.at(92) = byte92;
                reply.data.at(93) = byte93;
            },
            1);
        m_native->InitPacket();
    }
};

TEST_F(NativeQueries, CounterLimitsFollowTheEndorserPage) {
    Build("FUJITSU fi-5650C");
    const std::vector<std::uint32_t> absent(6), narrow{2, 0xFFFF, 5, 5, 0x83, 1},
        wide{2, 0xFFFFFF, 8, 8, 0x83, 1};
    // Byte 32 needs 08h or 01h for an endorser, so F6h means none. With 08h alone, 20h in byte 92
    // gives the wide limits of 8 digits and 1Fh the narrow ones of 5; byte 93 must suit as well,
    // as 02h does and 03h does not.
    const struct {
        std::uint8_t byte32, byte92, byte93;
        std::vector<std::uint32_t> limits;
    } cases[] = {
        {0x08, 0x20, 0x01, wide},   {0x08, 0x80, 0x02, wide},   {0x08, 0x80, 0x03, narrow},
        {0x08, 0x1F, 0x01, narrow}, {0x01, 0x00, 0x44, wide},   {0x01, 0x80, 0x05, narrow},
        {0x09, 0x80, 0x81, narrow}, {0xF6, 0x80, 0x8A, absent},
    };
    for (const auto& c : cases) {
        Reprobe(c.byte32, c.byte92, c.byte93);
        EXPECT_EQ(CounterLimits(), c.limits) << "case " << &c - cases;
    }
    EXPECT_EQ(Ask(&CMD_SetNativeX::IsEndorserCapable), 0u);
    // The room is worked out even without an endorser: 43 - 8 = 35, while zero digits leave 40, as
    // if three were reserved.
    EXPECT_EQ(Room(0), 40);
    EXPECT_EQ(Room(8), 35);

    // The page shows an endorser again first, so the absent limits below come from the failed
    // read.
    Reprobe(0x09, 0x80, 0x8A);
    TheScanner().Fail(sim::CdbStartsWith({0x12, 0x01, 0xF0}), sim::sense::kInvalidCdbField);
    m_native->InitPacket();
    EXPECT_EQ(CounterLimits(), absent) << "an unreadable page";
}

TEST_F(NativeQueries, FujitsuScannerIsAnsweredForWithoutACommand) {
    Build("FUJITSU fi-5650C");
    using N = CMD_SetNativeX;
    const std::pair<Query, std::uint32_t> cases[] = {
        {&N::GetTextOffsetTopMax, 2000},      {&N::GetTextOffsetLeftMax, 32767},
        {&N::GetTextOffsetUnits, 1},          {&N::GetFormatStringMax, 43},
        {&N::IsEndorserCapable, 7},           {&N::IsColorBCGSliderCapable, 1},
        {&N::GetPageIndexPatchCapability, 0}, {&N::IsLongPaperCapable, 1},
        {&N::GetCharRotationCapability, 10},  {&N::IsTarvoMasterImageCapable, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(Ask(c.first), c.second) << "case " << &c - cases;
    // This scanner prints 5 or 8 digits, so 3 is raised to 5 and 7 to 8.
    EXPECT_THAT((std::array{Digits(3, 8), Digits(5, 8), Digits(7, 8)}), ElementsAre(5, 5, 8));
    // 43 characters less 5 digits leave 38; 44 digits would go below zero and give 0.
    EXPECT_THAT((std::array{Room(5), Room(44)}), ElementsAre(38, 0));
    EXPECT_THAT(TakeCommands(), testing::IsEmpty());

    // The record is consulted at each call, so a new model name takes effect without a reset.
    CopyText(m_record.szModelDesc, "FI-6670A");
    EXPECT_EQ(Ask(&N::GetCharRotationCapability), 2u);
    CopyText(m_record.szModelDesc, "Fi-5900A");
    CopyText(m_record.szMakeDesc, "Fujitsu");
    EXPECT_EQ(Ask(&N::GetCharRotationCapability), 2u);
    std::uint32_t value = 9;
    EXPECT_FALSE(m_native->IsLongPaperCapable(value));
    EXPECT_EQ(value, 9u);
}

TEST_F(NativeQueries, ExtendedScannerAnswersFromItsOwnPages) {
    Build(sim::ModelNamed("Kodak 9").Without(sim::feature::kToneSliders));
    using N = CMD_SetNativeX;
    EXPECT_THAT(CounterLimits(), ElementsAre(9, 999'999'999, 1, 9, 0x8F, 1));
    const std::pair<Query, std::uint32_t> cases[] = {
        {&N::GetTextOffsetTopMax, 16800},    {&N::GetTextOffsetUnits, 4},      {&N::GetFormatStringMax, 63},
        {&N::GetCharRotationCapability, 15}, {&N::IsColorBCGSliderCapable, 0}, {&N::IsLongPaperCapable, 1},
        {&N::IsEndorserCapable, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(Ask(c.first), c.second) << "case " << &c - cases;
    EXPECT_EQ(Digits(2, 9), 2u);
    m_host.ui.Set("EA.page.index.enable", 0x82);
    EXPECT_EQ(Room(2), 59);
}

TEST_F(NativeQueries, ExtendedFujitsuPrintsTwoCounterLengthsUnlessItStartsAtThree) {
    Build("FUJITSU E-fi-5650C");
    // A minimum of 3 lets 6 digits pass as they are and raises 2 to 3. The other minimums lead to
    // 5 or 8: with minimum 6, even 4 digits become 8.
    const struct {
        std::uint32_t minDigits, asked, printed;
    } cases[] = {{3, 2, 3}, {3, 6, 6}, {6, 4, 8}, {5, 2, 5}};
    for (const auto& c : cases) {
        m_host.ui.Set("EA.page.index.min.digits", c.minDigits);
        EXPECT_EQ(Digits(c.asked, 8), c.printed) << "case " << &c - cases;
    }
}

TEST_F(NativeQueries, FirmwareTextsEndWhereTheReplyStopsBeingText) {
    Build("FUJITSU fi-5650C");
    const std::string full(32, 'x');
    // The scanner's text stops at the first unprintable byte, the board's at the first zero, and
    // both lose trailing blanks. So the bytes 7Fh and 01h end the one and stay in the other. Of 32
    // characters the scanner's text keeps 31.
    const struct {
        std::string reply, scanner, board;
    } cases[] = {{"A 1.0  ", "A 1.0", "A 1.0"},
                 {"", "", ""},
                 {"    ", "", ""},
                 {"AB \x7F\x01 ", "AB", "AB \x7F\x01"},
                 {full, full.substr(1), full}};
    for (const auto& c : cases) {
        TheScanner().Rewrite(
            sim::Opcode(0x1C),
            [&](const sim::Exchange&, sim::Reply& reply) {
                reply.data.assign(c.reply.begin(), c.reply.end());
                reply.data.resize(32);
            },
            2);
        std::string scanner = "?", board = "?";
        EXPECT_TRUE(m_native->GetFirmwareId(scanner) && m_native->GetBoardFirmwareId(board));
        EXPECT_EQ(std::pair(scanner, board), std::pair(c.scanner, c.board));
    }

    std::string text;
    EXPECT_TRUE(m_native->GetBoardFirmwareId(text));
    EXPECT_EQ(text, "IB 2.00");
    // If the request fails, the text stays as it was; if reading the reply fails, it has already
    // been emptied.
    TheScanner().Fail(sim::Opcode(0x1D), sim::sense::kInvalidCommand);
    EXPECT_FALSE(m_native->GetFirmwareId(text));
    EXPECT_EQ(text, "IB 2.00");
    TheScanner().Fail(sim::Opcode(0x1C), sim::sense::kInvalidCommand);
    EXPECT_FALSE(m_native->GetFirmwareId(text));
    EXPECT_EQ(text, "");
}

TEST_F(NativeQueries, ExtendedScannerNamesItselfByDiagnosticAndItsBoardByRecord) {
    Build("Kodak 9");
    std::string scanner, board;
    EXPECT_TRUE(m_native->GetFirmwareId(scanner) && m_native->GetBoardFirmwareId(board));
    EXPECT_EQ(scanner, "FW 1.00");
    EXPECT_EQ(board, "IB 2.00");
    // The scanner's text takes the diagnostic pair 1Dh and 1Ch, the board's a single read of 28h
    // bytes with data type A2h.
    EXPECT_THAT(TakeCommands(), ElementsAre(testing::StartsWith("1D"), testing::StartsWith("1C"),
                                            Wire("28 00 A2 00 0200 000028 00")));
}

}  // namespace
}  // namespace zyv
