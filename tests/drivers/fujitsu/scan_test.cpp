// Batches of the Fujitsu499x driver, from the export to the wire and back.
#include <numeric>

#include "fujitsu_fixture.h"

namespace zyv {
namespace {

using sim::ColorMode;
using sim::Transport;
using testing::ElementsAre;
using testing::IsEmpty;

// Each case pairs a transport with a colour mode, because the block reads and the line layout both
// take part in putting a side together.
class FujitsuBatch : public FujitsuFixture,
                     public testing::WithParamInterface<std::tuple<Transport, ColorMode>> {};

TEST_P(FujitsuBatch, DeliversEverySideOnceInOrder) {
    const auto [transport, mode] = GetParam();
    Attach("FUJITSU fi-5750C", transport).Load(2);
    TheScanner().LimitImage(1024, 600);  // several blocks for each side
    Bind<PlainFujitsu>();
    EXPECT_EQ(TextField(11), "FUJITSU fi-5750C without REX without QZA ");
    EXPECT_EQ(TextField(26), "FUJITSU fi-5750C");

    const Batch batch = ScanBatch({.duplex = true, .mode = mode});
    // -37 is the normal end of a batch: the feeder has run empty after the last sheet.
    EXPECT_EQ(batch.status, -37);
    ExpectSheets(batch, 1, 2);
}

// The names are looked up by the enumerators' values, so both arrays have to keep the order of
// their enumerations. The result, "UsbBitonal" for example, has letters alone, as GoogleTest does
// not allow spaces or dashes in it.
std::string CaseName(const testing::TestParamInfo<FujitsuBatch::ParamType>& info) {
    constexpr const char* kTransports[] = {"Usb", "Aspi", "Port"};
    constexpr const char* kModes[] = {"Bitonal", "Gray", "Color"};
    return std::string(kTransports[static_cast<int>(std::get<0>(info.param))]) +
           kModes[static_cast<int>(std::get<1>(info.param))];
}

// Three transports by three modes give nine cases.
INSTANTIATE_TEST_SUITE_P(Duplex, FujitsuBatch,
                         testing::Combine(testing::Values(Transport::Usb, Transport::Aspi, Transport::Port),
                                          testing::Values(ColorMode::Bitonal, ColorMode::Gray,
                                                          ColorMode::Color)),
                         CaseName);

// Adds a way to get at the window data of a one-sheet batch, for the tests that compare single
// descriptor bytes.
class FujitsuScan : public FujitsuFixture {
protected:
    // The data of the only SET WINDOW of a batch.
    sim::Bytes WindowOfBatch(const BatchSettings& settings) {
        // Drops what earlier batches sent, so that the count of windows below is about this batch.
        TakeCommands();
        TheScanner().Load(1);
        ScanBatch(settings);
        const auto windows = TheScanner().Log(sim::Opcode(0x24));
        EXPECT_EQ(windows.size(), 1U);
        // Without a window the caller gets zeros in the size of a duplex window, 8 + 2 * 64 = 136
        // bytes. Its fixed offsets then stay in range and the test fails on the count above
        // instead of crashing.
        return windows.empty() ? sim::Bytes(136) : windows[0].out;
    }
};

// Unloading and loading share an opcode and differ in byte 1, 00 against 01.
const std::string kUnload = Wire("31 00 00 00 00 00 00 00 00 00");
const std::string kLoad = Wire("31 01 00 00 00 00 00 00 00 00");
// A batch sends this page first and the next one after it. They differ just in the fourth page
// byte, C0 and then 00.
const std::string kResetPage = Wire("15 10 00 00 0C 00", "00000000 3A 06 C0 C0 00000000");
const std::string kBatchPage = Wire("15 10 00 00 0C 00", "00000000 3A 06 C0 00 00000000");
const std::string kBackgroundPage = Wire("15 10 00 00 0C 00", "00000000 37 06 B0 00 00000000");
// The window, 00 for the front and 80 for the back, is the low byte of the field before the
// length. Each read asks for 010000h, or 65536 bytes.
const std::string kReadFront = Wire("28 00 00 00 0000 010000 00");
const std::string kReadBack = Wire("28 00 00 00 0080 010000 00");
// The size is asked after the feeder state has moved on, so in duplex it names the other window.
const std::string kSizeOfFront = Wire("28 00 80 00 0000 000010 00");
// Asks for 16 bytes, the four words from which the paper size is taken.
const std::string kSizeOfBack = Wire("28 00 80 00 0080 000010 00");

// Compares the complete command sequence, so an extra, missing or moved command fails the test.
// Setup is sent once, and after it each sheet repeats load, scan and the reads of both sides.
TEST_F(FujitsuScan, DuplexColourBatchFollowsTheTranscript) {
    Attach("FUJITSU fi-5650C").Load(2);
    Bind<PlainFujitsu>();
    const std::string inquiry = Wire("12 00 00 00 2E 00");  // once for detection, once by the driver
    EXPECT_THAT(TakeCommands(),
                ElementsAre(inquiry, inquiry, Wire("12 01 D0 00 40 00"), Wire("12 01 F0 00 62 00")));

    ScanBatch({.duplex = true, .mode = ColorMode::Color, .dpi = 300});

    // Letter at 300 dpi is 2552 by 3300 pixels, or 10208 by 13200 in 1/1200 inch.
    const std::string area = "00 012C 012C 00000000 00000000 000027E0 00003390";
    const std::string image = "00 00 00 05 08 0000 00 0000 00 00 000000000000";
    // The header ends with 0040, the 64 bytes of one descriptor. The two descriptors differ in the
    // window number and in the paper size, which the front alone carries and the back leaves at
    // zero.
    const std::string window =
        "000000000000 0040" +  //
        ("00" + area + image + "C1 80 0000000000000000 C0 0000 C0 000027E0 00003390 0000") +
        ("80" + area + image + "C1 80 0000000000000000 C0 0000 00 00000000 00000000 0000");
    // No gamma table is set, so the ramp 0 to 255 goes out three times. With the 10 bytes of
    // header that makes 778 bytes, the 00030A in the command.
    sim::Bytes ramp(256);
    std::iota(ramp.begin(), ramp.end(), 0);
    const std::string gamma = "00000000 0100 0100 0000" + sim::Hex(ramp) + sim::Hex(ramp) + sim::Hex(ramp);

    const std::string scan = Wire("1B 00 00 00 02 00", "00 80");
    // The closing load has no scan after it: it is the attempt at a third sheet, and it finds the
    // feeder empty.
    EXPECT_THAT(
        TakeCommands(),
        testing::ElementsAreArray(
            {kResetPage, kBatchPage, kBackgroundPage, Wire("24 00 00 00 00 00 000088 00", window),
             Wire("2A 00 83 00 0000 00030A 00", gamma), kUnload, kLoad, scan, kReadFront, kSizeOfBack,
             kReadBack, kSizeOfFront, kLoad, scan, kReadFront, kSizeOfBack, kReadBack, kSizeOfFront, kLoad}));
    // Pauses are recorded in order. The 2000 goes with the mode pages: a model that gets none, as
    // in the M4097D test below, is left with the 1500.
    EXPECT_THAT(TakePauses(), ElementsAre(2000, 1500));
}

// Letter at 200 dpi: 1704 by 2200 pixels, or 10224 by 13200 in 1/1200 inch.
const std::string kLetterAt200 = "00C8 00C8 00000000 00000000 000027F0 00003390";
// The end of a front descriptor, with the paper size equal to the scan area.
const std::string kPaperAt200 = "C0 0000 C0 000027F0 00003390 0000";

// This source splits the work differently from the plain one. The start ends with the scan command
// and delivers nothing, and the reads of the first sheet come with the first page asked for.
TEST_F(FujitsuScan, CleanupSourceBatchFollowsTheTranscript) {
    OpenScanner<CleanupFujitsu>(sim::ModelNamed("FUJITSU fi-5650C"), 2);
    const std::string image = "00 80 00 02 08 0000 00 0000 00 00 000000000000";
    const std::string window =
        "000000000000 0040" +  //
        ("00 00" + kLetterAt200 + image + "0000000000000000 0000" + kPaperAt200) +
        ("80 00" + kLetterAt200 + image + "0000000000000000 0000 C0 0000 00 00000000 00000000 0000");
    const std::string scan = Wire("1B 00 00 00 02 00", "00 80");
    Configure({.duplex = true});
    BeginBatch();
    ASSERT_EQ(Start(), 0);
    // Grey needs no gamma, and the first side is read at the first page.
    EXPECT_THAT(TakeCommands(), testing::ElementsAreArray({kResetPage, kBatchPage, kBackgroundPage,
                                                           Wire("24 00 00 00 00 00 000088 00", window),
                                                           kUnload, kLoad, scan}));
    // Includes the first side, since the start has delivered none.
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 2);
    EXPECT_THAT(TakeCommands(),
                testing::ElementsAreArray({kReadFront, kSizeOfBack, kReadBack, kSizeOfFront, kLoad, scan,
                                           kReadFront, kSizeOfBack, kReadBack, kSizeOfFront, kLoad}));
    EXPECT_THAT(TakePauses(), ElementsAre(2000, 1500));
}

// With a board one scan command feeds the whole stack, so no load or scan appears between the
// sheets. The third read finds no further sheet, and that failure leads to the unload at the end.
TEST_F(FujitsuScan, WithABoardTheStartFeedsEverySheetAndTheLastFailureUnloads) {
    OpenScanner<FujitsuWithBoard<SourceQMD>>(sim::ModelNamed("FUJITSU fi-5650C"), 2);
    // Bitonal lines are whole words: 1728 pixels, or 10368 in 1/1200 inch.
    const std::string window = "000000000000 0040 00 00 00C8 00C8 00000000 00000000 00002880 00003390" +
                               std::string("00 80 00 00 01 0000 00 0000 00 00 000000000000") +
                               "00 00 00 00 00 00 00 A0 00 00 C0 0000 C0 00002880 00003390 0000";
    const Batch batch = ScanBatch({.mode = ColorMode::Bitonal});
    EXPECT_EQ(batch.status, -37);
    ExpectSheets(batch, 1, 2);
    EXPECT_THAT(TakeCommands(),
                testing::ElementsAreArray({kResetPage, kBatchPage, kBackgroundPage,
                                           Wire("24 00 00 00 00 00 000048 00", window), kUnload, kLoad,
                                           Wire("1B 00 00 00 01 00", "00"), kReadFront, kSizeOfFront,
                                           kReadFront, kSizeOfFront, kReadFront, kUnload}));
}

// The size limit is raised above 1704 by 2200 pixels, so the page is not cut by the simulation. No
// further page is asked for: the plain start delivers the first side by itself.
TEST_F(FujitsuScan, FullLetterPageArrivesWhole) {
    OpenScanner();
    TheScanner().LimitImage(4096, 4096);
    Configure({});
    BeginBatch();
    ASSERT_EQ(Start(), 0);
    const Batch batch = EndBatch();
    ExpectSheets(batch, 1, 1);
    EXPECT_EQ(batch.sides.at(0).picture.width, 1704);
    EXPECT_EQ(batch.sides.at(0).picture.length, 2200);
}

// Sheets read before the jam stay in the batch, and the driver ends by unloading. Sheets 3 and 4
// come in the next batch, so the jammed sheet is neither lost nor skipped.
TEST_F(FujitsuScan, JamOnThirdSheetKeepsEarlierPagesAndTheNextBatchGoesOn) {
    OpenScanner(sim::ModelNamed("FUJITSU fi-5650C"), 4);
    TheScanner().RaiseAt(3, sim::sense::kJam);
    const Batch jammed = ScanBatch({.duplex = true});
    EXPECT_EQ(jammed.status, -38);
    ExpectSheets(jammed, 1, 2);
    EXPECT_EQ(TakeCommands().back(), kUnload);
    // The condition still stands at the scanner, so the status field shows it after the batch has
    // ended too.
    EXPECT_EQ(ScannerStatus(), -38);

    TheScanner().ClearCondition();
    const Batch rest = ScanBatch({.duplex = true});
    EXPECT_EQ(rest.status, -37);
    ExpectSheets(rest, 3, 4);
}

TEST_F(FujitsuScan, EveryFailedCommandOfAStartIsReportedAndTheNextStartWorks) {
    OpenScanner();
    // The opcode for mode pages is listed three times, for the first, second and third page, so
    // that a failure at any of the three steps is seen. The failures then go through window,
    // gamma, load and scan.
    const sim::Matcher commands[] = {
        sim::Opcode(0x15),
        sim::FromNth(2, sim::Opcode(0x15)),
        sim::FromNth(3, sim::Opcode(0x15)),
        sim::Opcode(0x24),
        sim::SendOf(0x83),
        sim::CdbStartsWith({0x31, 0x01}),
        sim::Opcode(0x1B),
    };
    for (const sim::Matcher& command : commands) {
        TheScanner().Fail(command, sim::sense::kCoverOpen);
        // Colour is needed for the gamma command to be sent at all. In grey that failure would
        // never happen and the start would succeed.
        Configure({.mode = ColorMode::Color});
        BeginBatch();
        EXPECT_EQ(Start(), -122);
        // After the failed start there is no page to go on with, and this has a code of its own
        // and does not repeat the -122.
        EXPECT_EQ(NextSide(), -368);
        EXPECT_THAT(EndBatch().sides, IsEmpty());
    }
    TheScanner().Fail(sim::CdbStartsWith({0x31, 0x00}), sim::sense::kNoPaper);  // nothing to unload
    const Batch batch = ScanBatch({.mode = ColorMode::Color});
    EXPECT_EQ(batch.status, -37);
    EXPECT_FALSE(batch.sides.empty());
}

// The checks come in two places: Command(53) judges the chosen settings, and the start refuses
// what is left. In both starts below the refusal has to come before a SET WINDOW.
TEST_F(FujitsuScan, UnusableSettingsEndTheStartBeforeTheWindow) {
    OpenScanner();
    Configure({.mode = ColorMode::Color, .dpi = 600});
    EXPECT_EQ(Command(53), -67);
    Configure({.dpi = 600});
    EXPECT_EQ(Command(53), 0);
    EXPECT_EQ(Field(33), 0x40U) << "colour is offered at 400 dpi";

    // Written straight into the record, past the host's messages, so it is the start that has to
    // notice the value.
    m_record.dwScanSamplesPerPixel = 2;
    EXPECT_EQ(Start(), -157);
    // Restores the sample count, so that the resolution alone is to blame for the second refusal.
    Configure({});
    m_record.dwScanDPI = 0x100;
    EXPECT_EQ(Start(), -33);
    EXPECT_THAT(TakeCommands(sim::Opcode(0x24)), IsEmpty());
}

TEST_F(FujitsuScan, OutsideABatchEachSheetIsUnloaded) {
    PlainFujitsu& driver = OpenScanner();
    Configure({});
    // Switches the batch off before the start, which then handles one sheet completely, from its
    // own mode page to the final unload.
    ASSERT_EQ(SetField(12, 0), 0);
    ASSERT_EQ(Start(), 0);
    ExpectSheets(m_batch, 1, 1);
    EXPECT_FALSE(driver.IsDuplexWindow());

    const auto commands = TakeCommands();
    EXPECT_EQ(commands.front(), Wire("15 10 00 00 0C 00", "00000000 3A 06 80 C0 00000000"));
    // One descriptor makes 8 + 64 = 72 bytes, the 48h in the command. A duplex window has 88h.
    EXPECT_THAT(commands, testing::Contains(testing::StartsWith(Wire("24 00 00 00 00 00 000048 00"))));
    EXPECT_THAT(commands, testing::Contains(Wire("1B 00 00 00 01 00", "00")));
    EXPECT_EQ(commands.back(), kUnload);
}

// With the flatbed chosen, neither the load nor the unload may be sent, although the surrounding
// sequence is that of a feeder scan.
TEST_F(FujitsuScan, FlatbedScanMovesNoPaper) {
    OpenScanner(sim::ModelNamed("FUJITSU fi-5750C"));
    Configure({});
    ASSERT_EQ(SetField(4, 1), 0);
    ASSERT_EQ(Start(), 0);
    ExpectSheets(m_batch, 1, 1);
    EXPECT_THAT(TakeCommands(sim::Opcode(0x31)), IsEmpty());
}

// The stop arrives when just the front of sheet 1 has been delivered. Its back must still come
// before -53 ends the batch, and the next batch starts with sheet 2, so no sheet has been fed in
// vain.
TEST_F(FujitsuScan, StopRequestLetsTheSheetFinish) {
    PlainFujitsu& driver = OpenScanner();
    Configure({.duplex = true});
    BeginBatch();
    ASSERT_EQ(Start(), 0);
    EXPECT_TRUE(driver.IsDuplexWindow());
    ASSERT_EQ(Command(6), 0);
    EXPECT_EQ(ScanRemainingSides(), -53);
    ExpectSheets(EndBatch(), 1, 1);
    ExpectSheets(ScanBatch({.duplex = true}), 2, 3);
}

// The one scan command has already set the whole stack in motion, so a stop cannot hold back sheet
// 2. The sheets run out and are delivered, and the batch ends with -52 and not with the empty
// feeder's -37.
TEST_F(FujitsuScan, WithABoardOneScanFeedsAllAndAStopRunsOut) {
    OpenScanner<FujitsuWithBoard<SourceQMD>>(sim::ModelNamed("FUJITSU fi-5650C"), 2);
    Configure({.duplex = true, .mode = ColorMode::Bitonal});
    BeginBatch();
    ASSERT_EQ(Start(), 0);
    ASSERT_EQ(Command(6), 0);
    EXPECT_EQ(ScanRemainingSides(), -52);
    ExpectSheets(EndBatch(), 1, 2);
    // The request is used up by this batch. If it stayed set, it could stop the next one as well.
    EXPECT_EQ(m_record.bStopRequested, 0U);
    EXPECT_EQ(TakeCommands(sim::Opcode(0x1B)).size(), 1U);
}

TEST_F(FujitsuScan, CleanupSourceLosesNoSideToTheStart) {
    OpenScanner<CleanupFujitsu>(sim::ModelNamed("FUJITSU fi-5650C"), 0);
    // The sheet numbers run on: the duplex round gives sheets 1 and 2, the simplex round 3 and 4.
    // A sheet fed by the start and then dropped would leave a gap.
    for (const bool duplex : {true, false}) {
        TheScanner().Load(2);
        Configure({.duplex = duplex});
        BeginBatch();
        ASSERT_EQ(Start(), 0);
        // Taking the commands also clears the start's own scan command from the log. What the next
        // check sees was sent by NextSide.
        EXPECT_THAT(TakeCommands(sim::ImageRead()), IsEmpty());
        ASSERT_EQ(NextSide(), 0);
        EXPECT_THAT(TakeCommands(sim::Opcode(0x1B)), IsEmpty()) << "the start has fed this sheet";
        EXPECT_EQ(ScanRemainingSides(), -37);
        ExpectSheets(EndBatch(), duplex ? 1 : 3, duplex ? 2 : 4);
        TakeCommands();
    }
}

// The start of this source delivers no page, so a second start can follow with other settings. The
// first side must then have the 300 dpi of the second window, not the 200 of the first.
TEST_F(FujitsuScan, SecondStartBeforeAnyPageSendsItsOwnWindow) {
    OpenScanner<CleanupFujitsu>();
    Configure({.dpi = 200});
    BeginBatch();
    ASSERT_EQ(Start(), 0);
    Configure({.dpi = 300});
    ASSERT_EQ(Start(), 0);
    ASSERT_EQ(NextSide(), 0);
    EXPECT_EQ(m_batch.sides.at(0).dpi, 300U);
}

// Compares the vendor bytes of the window three times: with the defaults, with the options set,
// and with values past the end of their tables.
TEST_F(FujitsuScan, BitonalWindowCarriesTheImageProcessingOptions) {
    PlainFujitsu& driver = OpenScanner(sim::ModelNamed("FUJITSU fi-5650C"), 0);
    // 1728 by 2200 pixels at 200 dpi.
    const std::string area = "000000000000 0040 00 00 00C8 00C8 00000000 00000000 00002880 00003390";
    const std::string paper = "C0 0000 C0 00002880 00003390";
    EXPECT_EQ(sim::Hex(WindowOfBatch({.mode = ColorMode::Bitonal})),
              HexOf(area + "00 80 00 00 01 0000 00 0000 00 00 000000000000" +
                    "00 00 00 00 00 00 00 A0 00 00" + paper + "00 00"));

    // The two entries land in bytes 22 and 24 of the descriptor, the 11 and 22 on either side of
    // the 80 below.
    driver.GetBrightnessContrast()[0] = 0x11;
    driver.GetBrightnessContrast()[1] = 0x22;
    m_record.bIpcOutlineExtraction = m_record.bIpcAutoSeparation = m_record.bIpcMirror = 1;
    m_record.bIpcBallPointPenFiltering = m_record.uIpcThresholdOutputWhite = 1;
    // 4 and 8 are the last values that have a table entry. They appear as BF in byte 43 and EF in
    // byte 46.
    m_record.uIpcEmphasis = m_record.uIpcStandardDynamic = 4;
    m_record.uIpcSimplifiedVarianceRate = 8;
    m_record.dwfIpcNoiseRemovalSize = 2;
    m_record.dwfIpcThresholdingType = 6;
    EXPECT_EQ(sim::Hex(WindowOfBatch({.mode = ColorMode::Bitonal})),
              HexOf(area + "11 80 22 00 01 0000 00 0000 00 00 000000000000" +
                    "00 00 80 BF 40 80 EF 24 05 00" + paper + "80 00"));

    // One step further, 5 and 9, there is no entry. Both bytes must become 0 and not whatever lies
    // behind the table.
    m_record.uIpcEmphasis = 5;
    m_record.uIpcSimplifiedVarianceRate = 9;
    const sim::Bytes beyondTheTables = WindowOfBatch({.mode = ColorMode::Bitonal});
    EXPECT_EQ(beyondTheTables[8 + 43], 0);
    EXPECT_EQ(beyondTheTables[8 + 46], 0);
}

TEST_F(FujitsuScan, OlderModelsReverseEightBitImagesForTheBoard) {
    OpenScanner<FujitsuWithBoard<SourceQMD>>(sim::ModelNamed("FUJITSU M4097D"), 0);
    const auto reverseBits = [this](ColorMode mode) {
        const sim::Bytes window = WindowOfBatch({.duplex = true, .mode = mode});
        // Byte 29 of each descriptor. The first starts at 8, after the header, and the second at 8
        // + 64 = 72.
        return std::pair<int, int>(window.at(8 + 29), window.at(72 + 29));
    };
    EXPECT_EQ(reverseBits(ColorMode::Gray), std::pair(0x80, 0x80));
    EXPECT_EQ(reverseBits(ColorMode::Bitonal), std::pair(0, 0));
    // The inversion asked for cancels the reversal that grey images get for the board, so the flag
    // goes back to 0.
    m_record.bInvertColor = 1;
    EXPECT_EQ(reverseBits(ColorMode::Gray), std::pair(0, 0));
}

// The same model without a board: the inversion alone must not set the flag, and the mode pages
// and their pause are left out.
TEST_F(FujitsuScan, M4097DWithoutABoardGetsNoModePagesAndNoReversal) {
    OpenScanner(sim::ModelNamed("FUJITSU M4097D"), 0);
    m_record.bInvertColor = 1;
    EXPECT_EQ(WindowOfBatch({}).at(8 + 29), 0);
    EXPECT_THAT(TakeCommands(sim::Opcode(0x15)), IsEmpty());
    EXPECT_THAT(TakePauses(), ElementsAre(1500));
}

// The JPEG data is passed on as it came, so the size has to be right beforehand: the window asks
// for whole compression blocks.
TEST_F(FujitsuScan, JpegSidesComeThroughUnchanged) {
    PlainFujitsu& driver = OpenScanner(sim::ModelNamed("FUJITSU fi-5650C"), 0);
    ASSERT_TRUE(driver.SetCompressionMode(0x40));
    ASSERT_TRUE(driver.SetJpegQuality(58));
    TheScanner().Load(2);
    const Batch batch = ScanBatch({.duplex = true, .mode = ColorMode::Color, .dpi = 300});
    ExpectSheets(batch, 1, 2);
    EXPECT_FALSE(batch.sides.at(0).jpeg.empty());

    // 2552 by 3300 pixels become 2560 by 3304, whole blocks.
    const sim::Bytes window = TheScanner().Log(sim::Opcode(0x24)).at(0).out;
    // The sizes are in 1/1200 inch, 4 for each pixel at 300 dpi: 2560 * 4 = 10240 = 2800h and 3304
    // * 4 = 13216 = 33A0h.
    EXPECT_EQ(sim::Hex(std::span(window).subspan(8 + 14, 8)), HexOf("00002800 000033A0"));
    // Taken from the second descriptor, so the back side is compressed like the front. The second
    // byte is the level, 5 for a quality of 58.
    EXPECT_EQ(sim::Hex(std::span(window).subspan(72 + 32, 2)), HexOf("82 05"));

    // Rounding down gives 2536 by 3288 pixels, and then 2528 by 3280.
    m_host.ui.Set("ZyvScsi.Page.Dimension.Round.Up", 0);
    std::uint32_t width = 0;
    std::uint32_t length = 0;
    // Asks for the size directly, without a scan. 2528 * 4 = 10112 and 3280 * 4 = 13120, so the
    // changed rounding setting takes effect on a driver that is already open.
    ASSERT_TRUE(driver.ComputePageSize(0x80, 1, width, length));
    EXPECT_EQ(std::pair(width, length), std::pair(10112U, 13120U));
}

}  // namespace
}  // namespace zyv
