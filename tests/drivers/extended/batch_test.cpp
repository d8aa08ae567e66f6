// Batches through the extended driver, read on demand and read ahead.
#include "drivers/extended/driver_test_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Buffered and Clarity read sides ahead of the host, the first through the scanner's buffers and
// the second through a setting. Plain uses the driver type PlainExtended, and Direct the usual one
// with neither aid. NameOf depends on the order of these values.
enum class Road { Plain, Direct, Buffered, Clarity };

// Runs each scenario for a model and a road, so the host must get the same sheets whether or not
// they were read ahead.
class ExtendedBatch : public ExtendedDriverFixture,
                      public testing::WithParamInterface<std::tuple<const char*, Road>> {
protected:
    static Road TheRoad() { return std::get<Road>(GetParam()); }
    static bool ReadsAhead() { return TheRoad() == Road::Buffered || TheRoad() == Road::Clarity; }

    // Must come first in a test, since it picks the model, its buffers and the driver type that
    // the road stands for.
    void OpenFor(int sheets) {
        const sim::Model model =
            sim::ModelNamed(std::get<0>(GetParam())).WithBuffers(TheRoad() == Road::Buffered ? 4 : 0);
        m_host.ui.Set("CBinarize.Do_Adv_Clarity.Bool", TheRoad() == Road::Clarity);
        if (TheRoad() == Road::Plain) {
            OpenScanner<PlainExtended>(model, sheets);
        } else {
            OpenScanner(model, sheets);
        }
    }
};

TEST_P(ExtendedBatch, EverySideArrivesOnceAndSoDoesTheNextBatch) {
    OpenFor(11);
    ASSERT_EQ(StartBatch({.duplex = true}), 0);
    EXPECT_EQ(m_record.bPrefetchActive, ReadsAhead());
    // Running out of paper ends a batch with -37, the normal end in these tests.
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 11);
    // A buffering scanner gets one release for a sheet, not for a side: 11 duplex sheets are 22
    // sides but 11 releases.
    EXPECT_EQ(TheScanner().BufferReleases(), TheRoad() == Road::Buffered ? 11 : 0);

    TheScanner().Load(9);
    // Sheet numbers run on across batches, so the 9 sheets loaded after the first 11 are 12 to 20.
    // A side left over from the batch before would show as a wrong number.
    ExpectSheets(ScanBatch({.mode = sim::ColorMode::Color, .dpi = 300}), 12, 20);
    TheScanner().Load(2);
    ExpectSheets(ScanBatch({.duplex = true, .mode = sim::ColorMode::Bitonal}), 21, 22);
}

TEST_P(ExtendedBatch, AJamKeepsTheEarlierSheetsAndTheNextBatchGoesOn) {
    OpenFor(5);
    TheScanner().RaiseAt(3, sim::sense::kJam);
    ASSERT_EQ(StartBatch({.duplex = true}), 0);
    EXPECT_EQ(ScanRemainingSides(), -38);
    // The jam stays the scanner's status until its condition is cleared, and the next batch could
    // not start before that.
    EXPECT_EQ(ScannerStatus(), -38);
    TheScanner().ClearCondition();
    EXPECT_EQ(ScannerStatus(), 0);
    ExpectSheets(EndBatch(), 1, 2);

    // Sheet 3, where the jam was raised, is not lost: it opens the next batch.
    ExpectSheets(ScanBatch({.duplex = true}), 3, 5);
}

TEST_P(ExtendedBatch, AStopLosesNoSheetThatWasFed) {
    OpenFor(20);
    ASSERT_EQ(StartBatch({.duplex = true}), 0);
    ASSERT_EQ(NextSide(), 0);
    // Lets the read-ahead come to rest first, so the number of sheets already fed no longer
    // changes under the stop.
    AwaitParkedThread();
    ASSERT_EQ(Command(6), 0);
    EXPECT_EQ(ScanRemainingSides(), -52);
    // The stop must reach the scanner exactly once, although the host goes on asking for sides
    // after it.
    EXPECT_EQ(TheScanner()
                  .Log([](const sim::Exchange& sent) { return sim::Hex(sent.out) == "000000002703006000"; })
                  .size(),
              1U);
    const int fed = 20 - TheScanner().SheetsLeft();
    // Reading ahead, the host's one side and eight more in the ring make nine sides, which touch
    // five duplex sheets. Otherwise only the sheet being read has left the feeder.
    EXPECT_LE(fed, ReadsAhead() ? 5 : 1);
    ExpectSheets(EndBatch(), 1, fed);

    // The sheets still in the feeder must follow without a gap. If 5 were fed, this batch is 6 to
    // 20.
    ExpectSheets(ScanBatch({.duplex = true}), fed + 1, 20);
}

TEST_P(ExtendedBatch, AnOperatorWaitLosesNothing) {
    OpenFor(4);
    // The condition comes three times at sheet 2, so the host sees -356 three times at most. The
    // bound in the loop below turns an endless wait into a failure.
    TheScanner().RaiseAt(2, sim::sense::kOperatorWait, sim::Side::Front, 3);
    ASSERT_EQ(StartBatch({.duplex = true}), 0);
    int waitsReported = 0;
    while (ScanRemainingSides() == -356) ASSERT_LE(++waitsReported, 3);

    // Scanners with the trap mode leave the waiting to the host.
    const bool trapMode = sim::ModelNamed(std::get<0>(GetParam())).Has(sim::feature::kMultifeedTrapMode);
    EXPECT_EQ(waitsReported, trapMode ? 3 : 0);
    ExpectSheets(EndBatch(), 1, 4);
}

TEST_P(ExtendedBatch, AStartAfterAnOperatorWaitSwallowsNoSide) {
    OpenFor(3);
    TheScanner().RaiseAt(2, sim::sense::kOperatorWait, sim::Side::Front, 1);
    ASSERT_EQ(StartBatch({.duplex = true}), 0);
    // Only a scanner that leaves the wait to the host gets here. The others have already delivered
    // the whole batch, and the check of the sheets covers both.
    if (ScanRemainingSides() == -356) {
        ASSERT_EQ(Start(), 0);
        EXPECT_EQ(ScanRemainingSides(), -37);
    }
    ExpectSheets(EndBatch(), 1, 3);
}

TEST_P(ExtendedBatch, AStartBeforeEverySingleSheetLosesNone) {
    OpenFor(2);
    m_host.ui.Set("QC_stop_mode", 0);
    Configure({.duplex = true});
    BeginBatch();
    for (int sheet = 1; sheet <= 2; ++sheet) {
        // Each start is followed by the two sides of one sheet, so the second start falls exactly
        // between sheets and must drop nothing.
        ASSERT_EQ(Start(), 0);
        for (int side = 0; side < 2; ++side) ASSERT_EQ(NextSide(), 0);
    }
    ExpectSheets(EndBatch(), 1, 2);
}

// Joins the text before the first blank with the road, as in KodakDirect, because a test name may
// not hold blanks or hyphens. Two models with the same first word would clash within a suite.
std::string NameOf(const testing::TestParamInfo<ExtendedBatch::ParamType>& row) {
    const std::string model = std::get<0>(row.param);
    return model.substr(0, model.find(' ')) +
           std::array{"Plain", "Direct", "Buffered", "Clarity"}[int(std::get<Road>(row.param))];
}

// Four models by three roads give 12 rows. Clarity runs with one model only and so has its own
// suite below.
INSTANTIATE_TEST_SUITE_P(Makes, ExtendedBatch,
                         testing::Combine(testing::Values("BBH 9", "Kodak i5200V", "Canon DR-X10C ZEF",
                                                          "FUJITSU E-Fi-5950"),
                                          testing::Values(Road::Plain, Road::Direct, Road::Buffered)),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Unbuffered, ExtendedBatch,
                         testing::Values(std::tuple("FUJITSU E-Fi-5950", Road::Clarity)), NameOf);

using ExtendedStart = ExtendedDriverFixture;

TEST_F(ExtendedStart, TheCommandsOfABufferedStart) {
    OpenScanner(Kodak());
    ASSERT_EQ(StartBatch({.duplex = true}), 0);
    // The order matters as much as the content: modes, window, paper, SCAN, then the question
    // about buffers. SCAN names two windows, 00 and 80, because the batch is duplex. SET WINDOW is
    // matched by its opcode alone.
    EXPECT_THAT(
        TakeCommands(),
        ElementsAre(Wire("151000000900", "00000000 2703 00C000"),
                    Wire("151000000900", "00000000 2703 004000"), Wire("2A00AE00 0007 000004 00", "00000000"),
                    testing::StartsWith("24"), "31010000000000000000", Wire("1B0000000200", "0080"),
                    Wire("2A00AE00 0004 000004 00", "01010000"), "2800AE00000400000400",
                    Wire("2A00AE00 0006 000002 00", "0001")));
    EXPECT_THAT(TakePauses(), IsEmpty());
}

// Each make's start, up to the first page: only a buffering scanner loads paper at the start, only a
// Fujitsu unloads first, and only a Kodak or Canon make gets the command word after SCAN.
struct MakeStart {
    const char* model;
    int buffers;
    std::vector<std::string> between;  // the SET WINDOW and the SCAN
    std::vector<std::string> after;    // the SCAN
};
void PrintTo(const MakeStart& start, std::ostream* out) { *out << start.model << " " << start.buffers; }

class ExtendedMakeStart : public ExtendedDriverFixture, public testing::WithParamInterface<MakeStart> {};

const std::string kWordAfterScan = Wire("2A00AE00 0006 000002 00", "0001");
// The second command reads four bytes, the first of which is the number of buffers.
const std::vector<std::string> kBufferCount = {Wire("2A00AE00 0004 000004 00", "01010000"),
                                               "2800AE00000400000400"};

INSTANTIATE_TEST_SUITE_P(Makes, ExtendedMakeStart,
                         testing::Values(MakeStart{"BBH 9", 0, {}, {}}, MakeStart{"B+H 8", 0, {}, {}},
                                         MakeStart{"Kodak 9", 0, {}, {kWordAfterScan}},
                                         MakeStart{"Canon DR-X10C ZEF", 0, {}, {kWordAfterScan}},
                                         MakeStart{"FUJITSU E-Fi-5950", 0, {}, {}},
                                         MakeStart{"BBH 9", 4, {"31010000000000000000"}, kBufferCount},
                                         MakeStart{"FUJITSU E-Fi-5950",
                                                   4,
                                                   {"31000000000000000000", "31010000000000000000"},
                                                   kBufferCount}));

TEST_P(ExtendedMakeStart, SendsTheCommandsOfItsMake) {
    const MakeStart& make = GetParam();
    OpenScanner(sim::ModelNamed(make.model).WithBuffers(make.buffers));
    ASSERT_EQ(StartBatch({.duplex = true}), 0);

    std::vector<std::string> commands = TakeCommands();
    for (std::string& command : commands) {
        // Keeps the command and drops the window data after the blank, which differs between
        // makes. The length 000118 still shows that 280 bytes were sent.
        if (command.starts_with("24")) command.resize(command.find(' '));
    }
    std::vector<std::string> expected = {Wire("151000000900", "00000000 2703 00C000"),
                                         Wire("151000000900", "00000000 2703 004000"),
                                         "24000000000000011800"};
    // The full order is two mode commands, SET WINDOW, what the make sends in between, SCAN, and
    // what it sends afterwards. An extra command anywhere fails the comparison.
    expected.insert(expected.end(), make.between.begin(), make.between.end());
    expected.push_back(Wire("1B0000000200", "0080"));
    expected.insert(expected.end(), make.after.begin(), make.after.end());
    EXPECT_THAT(commands, ElementsAreArray(expected));
    // Only a scanner without buffers needs time after a feeder reset.
    EXPECT_EQ(TakePauses(), make.buffers ? std::vector<int>{} : std::vector<int>{2000});

    ASSERT_EQ(NextSide(), 0);
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 3);
}

TEST_F(ExtendedStart, OutsideABatchEverySheetIsStartedByItself) {
    OpenScanner(ExtendedFujitsu(), 2);
    Configure({.duplex = true});
    // Neither BeginBatch nor Start was called, so the driver has to start the scan from within
    // NextSide.
    ASSERT_EQ(NextSide(), 0);
    EXPECT_THAT(TakePauses(), ElementsAre(2000, 1500, 30));
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 2);
    // One SCAN for each of the two sheets, where a batch would need only the first.
    EXPECT_EQ(TakeCommands(sim::Opcode(0x1B)).size(), 2U);
}

TEST_F(ExtendedStart, AManualFeedIsAskedAgainUntilTheSheetComes) {
    OpenScanner(ExtendedFujitsu(), 1);
    TheScanner().RaiseAt(1, sim::sense::kOperatorWait, sim::Side::Front, 2);
    Configure({.duplex = true});
    m_record.wScanPaperSource = 4;
    BeginBatch();
    ASSERT_EQ(Start(), 0);
    // Drops the pauses of the start, so that only those of the feeding are compared below.
    TakePauses();

    ASSERT_EQ(NextSide(), 0);
    // The waiting stays inside NextSide: the host makes one call and gets 0, while the driver
    // pauses and asks again.
    EXPECT_THAT(TakePauses(), ElementsAre(10, 10, 10));
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 1);
}

TEST_F(ExtendedStart, TheFirstStartReadsTheCameraProfilesBeforeItScans) {
    OpenScanner(Bbh());
    for (const sim::Side side : {sim::Side::Front, sim::Side::Back})
        TheScanner().SetIccProfile(side, {1, 2, 3});
    m_host.ui.Set("Zyvscsi.Camera.ICC.Enable", 1);
    ASSERT_EQ(StartBatch({.duplex = true}), 0);
    // Each side takes two reads, 8 bytes first and then up to 0x2000, which is 8192. The front
    // uses the qualifiers 4000 and 0000, the back C000 and 8000.
    EXPECT_THAT(TakeCommands(sim::ReadOf(0xAF)), ElementsAre("2800AF00400000000800", "2800AF00000000200000",
                                                             "2800AF00C00000000800", "2800AF00800000200000"));
    ASSERT_EQ(Start(), 0);
    // A second start in the same batch must not read the profiles again.
    EXPECT_THAT(TakeCommands(sim::ReadOf(0xAF)), IsEmpty());
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 3);
}

TEST_F(ExtendedStart, ThePlainSourceNeverReadsAhead) {
    OpenScanner<PlainExtended>(Kodak());
    // This setting makes the usual driver read ahead, so the zero below is due to the plain
    // source.
    m_host.ui.Set("CBinarize.Do_Adv_Clarity.Bool", 1);
    ASSERT_EQ(StartBatch(), 0);
    EXPECT_EQ(m_record.bPrefetchActive, 0U);
    // The second byte is 00, where a start that uses the buffers sends 01.
    EXPECT_THAT(TakeRecords(4), ElementsAre(Wire("2A00AE00 0004 000004 00", "01000000")));
}

TEST_F(ExtendedStart, AnEmptyBufferingScannerRefusesTheStart) {
    OpenScanner(Kodak(), 0);
    EXPECT_EQ(StartBatch(), -56);
    // The refused start ends with the same record that the plain source sends, and not with the
    // one that turns buffering on.
    EXPECT_EQ(TakeRecords(4).back(), Wire("2A00AE00 0004 000004 00", "01000000"));
    // The missing paper is the same, but with this family the host is told -37 instead of -56.
    m_record.dwScannerFamily = 2;
    EXPECT_EQ(Start(), -37);

    TheScanner().Load(2);
    // The refusals leave nothing behind that blocks a later start once paper is loaded.
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 2);
}

// With stop mode 1, the control byte follows the buffers and the sides: 5 buffers give 10 in
// duplex but 4 in simplex, and 3 give 2 in simplex. Prefetch needs JPEG and more than one buffer.
// Multi-core with 5 buffers hands the releases to the host and reports all 5. With only 1 or 2
// buffers it falls to mode 3, which takes a second SCAN, unless the stop mode is 2. Stop mode 4
// goes to mode 2 and also starts twice.
TEST_F(ExtendedStart, TheScannersBuffersDecidePrefetchAndOperatingMode) {
    const struct {
        std::uint8_t count;
        bool duplex, jpeg, multiCore;
        std::uint32_t stopMode;
        // Expected:
        std::uint32_t starts, controlByte, prefetch, mode, driverReleases, buffers;
    } cases[] = {
        {5, true, true, false, 1, 1, 10, 1, 1, 1, 1}, {5, false, true, false, 1, 1, 4, 1, 1, 1, 1},
        {3, false, true, false, 1, 1, 2, 1, 1, 1, 1}, {3, false, false, false, 1, 1, 2, 0, 1, 1, 1},
        {1, false, true, false, 1, 1, 1, 0, 1, 1, 1}, {5, true, true, true, 1, 1, 10, 1, 1, 0, 5},
        {2, true, true, true, 1, 2, 4, 1, 3, 1, 1},   {2, true, true, true, 2, 1, 4, 1, 1, 1, 1},
        {1, true, true, true, 1, 2, 2, 0, 3, 0, 1},   {5, true, true, false, 4, 2, 0, 0, 2, 1, 1},
    };
    OpenScanner(Kodak());
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &row - cases);
        // Removes the count planted by the row before, which would otherwise last.
        TheScanner().ClearFaults();
        // Overwrites the first byte of each answer about buffers, so the driver sees row.count
        // whatever the model really has.
        TheScanner().Corrupt(sim::ReadOf(0xAE), 0, row.count, sim::kAlways);
        m_host.ui.Set("JPEG.Enable", row.jpeg ? 0x80 : 0);
        m_host.ui.Set("MultiCore.Rex.Enable", row.multiCore);
        m_host.ui.Set("QC_stop_mode", row.stopMode);
        // Cleared so that a value from the row before cannot pass for this one. The last row
        // expects 0.
        m_record.dwControlByte = 0;

        ASSERT_EQ(StartBatch({.duplex = row.duplex}), 0);
        EXPECT_EQ(TakeCommands(sim::Opcode(0x1B)).size(), row.starts);
        EXPECT_EQ(m_record.dwControlByte, row.controlByte);
        EXPECT_EQ(m_record.bPrefetchActive, row.prefetch);
        EXPECT_EQ(m_record.dwVuroMode, row.mode);
        EXPECT_EQ(m_record.bVuroDecided, row.driverReleases);
        EXPECT_EQ(m_host.ui.Dword("VURO.Buffers.Available"), row.buffers);
        EndBatch();
    }
}

TEST_F(ExtendedStart, AHostThatPacesTheReleasesGetsEverySheet) {
    OpenScanner(Kodak().WithBuffers(4), 12);
    m_host.ui.Set("MultiCore.Rex.Enable", 1);
    ASSERT_EQ(StartBatch({.duplex = true}), 0);
    // Zero means that the host releases the buffers. The loop below reads two sides, one duplex
    // sheet, and then grants one release through field 88.
    ASSERT_EQ(m_record.bVuroDecided, 0U);
    while (NextSide() == 0 && NextSide() == 0) ASSERT_EQ(SetField(88, 1), 0);
    // The loop ends on any status but 0, so this tells running out of paper from a failure.
    EXPECT_EQ(m_batch.status, -37);
    ExpectSheets(EndBatch(), 1, 12);
    EXPECT_EQ(TheScanner().BufferReleases(), 12);
}

// Before any side has been read the ring holds four sides: two duplex sheets.
TEST_F(ExtendedStart, TheHostsReleasesAreCountedInSheetsTheRingCanHold) {
    OpenScanner(Kodak());
    // Four sides are two sheets in duplex and four in simplex. The field therefore stops at 2 here
    // and at 4 below, even for 0xFFFFFFFF, which must neither be kept nor wrap round.
    m_record.bScanDuplex = 1;
    EXPECT_EQ(SetField(88, 1), 0);
    EXPECT_EQ(SetField(88, 2), 0);
    EXPECT_EQ(Field(88), 2U);
    m_record.bScanDuplex = 0;
    EXPECT_EQ(SetField(88, 0xFFFFFFFF), 0);
    EXPECT_EQ(Field(88), 4U);

    // The call reports -33, yet the value is stored and can be read back.
    EXPECT_EQ(SetField(0x800A, 4), -33);
    EXPECT_EQ(Field(0x800A), 4U);
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(ExtendedStart, PagesOverlapTheReadAheadButNoCommandDoes) {
    OpenScanner(Bbh().WithBuffers(4), 6);
    // The read-ahead stops in the middle of the third image read and keeps the scanner busy until
    // Release.
    TheScanner().Hold(sim::FromNth(3, sim::ImageRead()));
    ASSERT_EQ(StartBatch(), 0);
    ASSERT_EQ(NextSide(), 0);
    ASSERT_TRUE(TheScanner().WaitUntilHeld());

    // Waits now run out at once, so a call that needs the busy scanner comes back with -28 instead
    // of hanging the test.
    m_clock.ExpireWaits(true);
    // The second side is already in the ring, so it needs no command and succeeds.
    EXPECT_EQ(NextSide(), 0);
    std::int32_t condition = 0;
    EXPECT_EQ(Send(0x100B, 37, 0, &condition, sizeof condition), -28);
    EXPECT_EQ(SetField(0x800A, 5), -28);
    for (const std::uint32_t subCode : {2, 59, 62, 63, 64}) EXPECT_EQ(Command(subCode), -28) << subCode;

    // Waits must work again before the read goes on, or the rest of the batch would be refused as
    // well.
    m_clock.ExpireWaits(false);
    TheScanner().Release();
    // None of the refused calls may have cost a side.
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 6);
}

TEST_F(ExtendedStart, EndingTheFeedReleasesTheSheetsThatTheScannerHolds) {
    OpenScanner(Kodak().WithBuffers(4), 10);
    ASSERT_EQ(StartBatch({.duplex = true}), 0);
    ASSERT_EQ(NextSide(), 0);
    // Once the thread is parked it sends nothing more, so the commands taken after this belong to
    // Command(2).
    AwaitParkedThread();
    TakeCommands();

    EXPECT_EQ(Command(2), 0);
    // Four releases, one for each buffer, must come before the two command words.
    std::vector<std::string> expected(4, Wire("2A00AE00 0004 000004 00", "02010000"));
    expected.insert(expected.end(), 2, Wire("2A00AE00 0006 000002 00", "0001"));
    EXPECT_THAT(TakeCommands(), ElementsAreArray(expected));
    EXPECT_EQ(Field(12), 0U);
}

// The host has the first side, and the ring the next eight.
class RingFilledInMidSheet : public ExtendedDriverFixture {
protected:
    // Holding the second read keeps the ring empty until the host has its side. The thread then
    // fills the ring and parks. The nine sides delivered are an odd number, so the front of sheet
    // 5 has been read and its back has not.
    void SetUp() override {
        m_host.ui.Set("CBinarize.Do_Adv_Clarity.Bool", 1);
        OpenScanner(ExtendedFujitsu(), 20);
        TheScanner().Hold(sim::FromNth(2, sim::ImageRead()));
        ASSERT_EQ(StartBatch({.duplex = true}), 0);
        ASSERT_EQ(NextSide(), 0);
        ASSERT_TRUE(TheScanner().WaitUntilHeld());
        TheScanner().Release();
        AwaitParkedThread();
        ASSERT_EQ(TheScanner().SidesDelivered(), 9);
    }
};

TEST_F(RingFilledInMidSheet, AStopGetsThrough) {
    ASSERT_EQ(Command(6), 0);
    EXPECT_EQ(ScanRemainingSides(), -52);
    // The back of sheet 5 was still in the scanner at the stop and must be fetched, or the last
    // sheet would lack a side.
    ExpectSheets(EndBatch(), 1, 5);
}

TEST_F(RingFilledInMidSheet, ANewStartSwallowsNoSide) {
    ASSERT_EQ(NextSide(), 0);
    // The feed is ended while the ring still holds sides, and the new start has to keep them for
    // the host.
    for (const std::uint32_t subCode : {65, 2}) ASSERT_EQ(Command(subCode), 0);
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 20);
}

TEST_F(ExtendedStart, AStopThatCannotBeSentEndsTheScan) {
    OpenScanner(Bbh());
    ASSERT_EQ(StartBatch(), 0);
    ASSERT_EQ(Command(6), 0);
    // Planted after Command(6) has succeeded, so it is a command sent during NextSide that fails.
    // The host then gets -53 instead of waiting for a stop that never arrives.
    TheScanner().Fail(sim::Opcode(0x15), sim::sense::kInvalidParameter);
    EXPECT_EQ(NextSide(), -53);
}

TEST_F(ExtendedStart, AMechanicalFailureIsNeverTakenForSuccess) {
    OpenScanner(ExtendedFujitsu());
    TheScanner().Fail(sim::Opcode(0x1B), {4, 0xD0, 0x05});
    EXPECT_EQ(StartBatch(), -121);
    // After the failure the driver reads 31 bytes of detail, and that is the last command it
    // sends.
    EXPECT_EQ(TakeCommands().back(), "2800A400000100001F00");

    ASSERT_EQ(Start(), 0);
    TheScanner().Fail(sim::ImageRead(), {4, 0xD0, 0x07});
    // Here the read of the detail fails too. The result must still come from the first failure,
    // -122, and not from the open cover.
    TheScanner().Fail(sim::ReadOf(0xA4), sim::sense::kCoverOpen);
    EXPECT_EQ(NextSide(), -122);
}

TEST_F(ExtendedStart, ATogglePatchSwitchesTheFollowingSheetsToBitonal) {
    OpenScanner(Kodak(), 5);
    m_host.ui.Set("Zyvscsi.Toggle.Patch.Enable", 1);
    // The patch acts on the sheets after the one that carries it. Sheet 2 is still colour, 3 and 4
    // are bitonal, and the second patch on sheet 4 brings colour back for sheet 5.
    TheScanner().SetResult({2}, {.patchCode = 4});
    TheScanner().SetResult({4}, {.patchCode = 4});

    const Batch batch = ScanBatch({.mode = sim::ColorMode::Color});
    // The sheets with the patches are delivered like the others.
    ExpectSides(batch, {{1}, {2}, {3}, {4}, {5}});
    std::vector<sim::ColorMode> modes;
    for (const ScannedSide& side : batch.sides) modes.push_back(side.picture.mode);
    using enum sim::ColorMode;
    EXPECT_THAT(modes, ElementsAre(Color, Color, Bitonal, Bitonal, Color));
}

TEST_F(ExtendedStart, TheOrientationPassDeliversEachSideUprightAndRulesPrefetchOut) {
    rig::host::SetIniValue("Orient.ini", "Auto_Orient", "DPIGray", "8");
    OpenScanner(Bbh().WithBuffers(4), 2);
    TheScanner().LimitImage(96, 96);
    m_host.ui.Set("DetectOrientation.Enable", 1);
    m_record.bHwOrientationOn = 1;
    m_record.dwHostField77 = this;
    // Stands in for the module that finds the orientation, and gives the same answer of 2 with
    // confidence 90 each time.
    rig::host::SetOtherModule([this](const rig::host::ProcessCall&) {
        m_host.Current().Set("DetectOrientation.Found.Front", 2);
        m_host.Current().Set("AutoOrientation.Confidence.Front", 90);
        return 0;
    });

    const Batch batch = ScanBatch({.duplex = true});
    ExpectSheets(batch, 1, 2);
    ASSERT_EQ(batch.sides.size(), 4U);
    // Index 2 is the front of the second sheet, since the sides come as front, back, front, back.
    EXPECT_EQ(sim::Identify(batch.sides[2].picture), (sim::Identity{{2}, 2}));
    std::string qualifiers;
    for (const auto& read : TheScanner().Log(sim::ImageRead()))
        qualifiers += sim::Hex(read.cdb).substr(8, 4) + ' ';
    // Each side takes two reads, 9000 and 8E00 for a front, 9080 and 8480 for a back. Two sheets
    // make eight, and the ninth read finds no more paper. The four buffers change nothing in this
    // order.
    EXPECT_EQ(qualifiers, "9000 8E00 9080 8480 9000 8E00 9080 8480 9000 ");
}

}  // namespace
}  // namespace zyv
