// Multifeeds and their resolution, and the maintenance warnings.
#include "drivers/extended/driver_test_fixture.h"
#include "platform/os/alerts.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Drives the extended driver through batches on a simulated scanner and checks what the host
// learns when sheets stick together or maintenance is due. The multifeed tests mostly stop a batch
// after its second sheet and then read the status, where -306 stands for a multifeed and -366 for
// a sheet that was refed. A second fixture follows two settings into the page that the next start
// sends. A third takes the place of the alert box, so that a test can read the warnings and cancel
// one.
class ExtendedMultifeed : public ExtendedDriverFixture {
protected:
    // Scans up to a second sheet that comes with a multifeed.
    void ScanToMultifeed(const sim::Model& model, bool duplex = false) {
        OpenScanner(model, 4);
        TheScanner().SetResult({2}, {.multifeed = true});
        ASSERT_EQ(StartBatch({.duplex = duplex}), 0);
        // Two sheets give two sides in simplex and four in duplex, so the loop ends with the
        // multifed sheet delivered and two of the four loaded sheets still to come.
        for (int side = 0; side < (duplex ? 4 : 2); ++side) ASSERT_EQ(NextSide(), 0);
        // The wait has to come before the logs are emptied. A thread that still ran could add
        // commands afterwards, and a test would take them for the effect of its own calls.
        AwaitParkedThread();
        TakeCommands();
        TakePauses();
    }
    // Keeps the answers in order, because reading the status can change what the next read gives,
    // as in -306, -306, -366.
    std::vector<int> Poll(int times) {
        std::vector<int> answers;
        while (times-- > 0) answers.push_back(ScannerStatus());
        return answers;
    }
    void RefeedSheet() {
        TheScanner().ClearCondition();
        TheScanner().SetWarnings({.sheetRefed = true});
    }
};

TEST_F(ExtendedMultifeed, HoldsTheReadAheadUntilTheHostResolvesIt) {
    ScanToMultifeed(Kodak(), true);
    EXPECT_EQ(NextSide(), -155);
    // Two of the four sheets are still in the scanner, so nothing was fed past the multifeed while
    // the host had not decided.
    EXPECT_EQ(TheScanner().SheetsLeft(), 2);

    for (const std::uint32_t subCode : {62, 63, 64}) EXPECT_EQ(Command(subCode), 0);
    // A SEND command with qualifier 6 and a length of two bytes. The sub-codes 62, 63 and 64
    // differ only in those two bytes: 0101, 0102 and 0001.
    const std::string send = "2A00AE00 0006 000002 00";
    EXPECT_THAT(TakeCommands(), ElementsAre(Wire(send, "0101"), Wire(send, "0102"), Wire(send, "0001")));
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 4);
}

TEST_F(ExtendedMultifeed, AScannerThatCannotResolveGetsNoCommand) {
    OpenScanner(ExtendedFujitsu());
    for (const std::uint32_t subCode : {2, 59, 62, 63, 64}) EXPECT_EQ(Command(subCode), 0);
    EXPECT_EQ(Send(0x100B, 37), -24);
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(ExtendedMultifeed, AKodakReportsItUntilTheOperatorHasActed) {
    ScanToMultifeed(Kodak());
    EXPECT_THAT(Poll(3), ElementsAre(-306, -306, -306));
    RefeedSheet();
    EXPECT_THAT(Poll(1), ElementsAre(-366));
    // No pause is spent here because the condition lasted through the first polls. The next test
    // clears it earlier and does see one.
    EXPECT_THAT(TakePauses(), IsEmpty());

    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 4);
}

TEST_F(ExtendedMultifeed, OneThatIsAlreadyClearedIsReportedTwice) {
    ScanToMultifeed(Kodak());
    // The condition is gone before the first poll, yet the host must still hear of the multifeed.
    // It gets -306 twice, with a single pause of 150 in all, and only then -366.
    RefeedSheet();
    EXPECT_THAT(Poll(3), ElementsAre(-306, -306, -366));
    EXPECT_THAT(TakePauses(), ElementsAre(150));

    // Without the refed warning the third answer is 0, so -366 comes from that warning and not
    // merely from the condition having ended.
    TheScanner().SetWarnings({});
    EXPECT_THAT(Poll(3), ElementsAre(-306, -306, 0));
}

TEST_F(ExtendedMultifeed, ADeletedPatchSheetNeedsNoDecision) {
    ScanToMultifeed(Kodak(), true);
    m_host.ui.Set("Zyvscsi.Toggle.Patch.Delete", 1);
    EXPECT_THAT(Poll(1), ElementsAre(-306));
    RefeedSheet();
    // With this flag set the cleared condition gives 0 at once. Resetting it below brings back the
    // full series of -306, -306, -366.
    m_host.back.Set("Zyvscsi.Delete.Image", 1);
    EXPECT_THAT(Poll(1), ElementsAre(0));

    m_host.back.Set("Zyvscsi.Delete.Image", 0);
    EXPECT_THAT(Poll(3), ElementsAre(-306, -306, -366));
}

TEST_F(ExtendedMultifeed, AFailedStatusReadIsNotTakenForARefedSheet) {
    Attach(Bbh(), sim::Transport::Port);
    Bind<PlainExtended>();
    TheScanner().Fail(sim::ReadOf(0xA4), sim::sense::kMultifeed);
    // The second poll meets a jam instead of a multifeed. It must give 0, since a read that failed
    // says nothing about a refed sheet and so cannot give -366.
    TheScanner().Fail(sim::ReadOf(0xA4), sim::sense::kJam);
    EXPECT_THAT(Poll(2), ElementsAre(-306, 0));
}

TEST_F(ExtendedMultifeed, ACanonInTrapModeSaysSo) {
    ScanToMultifeed(Canon());
    EXPECT_EQ(ScannerStatus(), -306);
    // The first poll gave -306 with none of these settings made. With this action and the three
    // switches below, the same condition reads as -367.
    m_host.ui.Set("ZyvSCSI.Multifeed.Resolve.Action", 8);
    for (const char* key : {"ZyvScsi.Multifeed.TrapMode.Capable", "ZyvScsi.Host.Buffer.Management.Capable",
                            "Zyvscsi.Error.Recovery.Enable"}) {
        m_host.ui.Set(key, 1);
    }
    EXPECT_EQ(ScannerStatus(), -367);
    RefeedSheet();
    EXPECT_EQ(ScannerStatus(), -366);
}

TEST_F(ExtendedMultifeed, EndingTheFeedResetsTheFeederButTheNextStartDoesNot) {
    ScanToMultifeed(Canon());
    EXPECT_EQ(Command(65), 0);
    EXPECT_EQ(Command(2), 0);
    // One status read, then two mode selects of nine bytes that differ in one bit: 0xC0 raises bit
    // 0x80 and 0x40 drops it again.
    EXPECT_THAT(TakeCommands(),
                ElementsAre("2800A400000100001F00", Wire("151000000900", "00000000 2703 00C000"),
                            Wire("151000000900", "00000000 2703 004000")));
    EXPECT_EQ(Field(12), 1U);

    ASSERT_EQ(Start(), 0);
    // Two mode selects are what this start sends. If it repeated the reset, that pair would be
    // added to the count.
    EXPECT_EQ(TakeCommands(sim::Opcode(0x15)).size(), 2U);
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, 4);
}

TEST_F(ExtendedMultifeed, TheActionNamesTheErrorUnlessTheScannerResolves) {
    OpenScanner(Kodak());
    m_host.ui.Set("Zyvscsi.Multifeed.Action", 4);
    // The action stays at 4, which gives -372 only with resolve action 8. The first pair is
    // written out to fix the element type, so the others can be bare braces.
    for (const auto& [resolveAction, code] : {std::pair(8, -372), {2, -306}, {16, -306}}) {
        m_host.ui.Set("ZyvSCSI.Multifeed.Resolve.Action", resolveAction);
        TheScanner().RaiseAt(1, sim::sense::kMultifeed);
        EXPECT_EQ(ScanBatch().status, code);
    }
}

// The page goes out only with the last setting of its group, and some settings are refused while the
// ultrasonic sensors are off.
class MultifeedSettings : public ExtendedDriverFixture, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Makes, MultifeedSettings,
                         testing::Values("BBH 9", "Kodak i5200V", "Canon DR-X10C ZEF"));

TEST_P(MultifeedSettings, ReachTheScannerWithTheVeryNextStart) {
    Attach(GetParam()).Load(5);
    ASSERT_EQ(Open(SourceKind::Cleanup), 0);
    for (const int on : {1, 0, 1}) {
        m_host.ui.Set("Zyvscsi.Multifeed.Ultrasonic.Enable", on);
        // The two settings are opposites in each round, so a page with one of them left over from
        // the round before fails the checks. The values 1, 0, 1 cover both directions of change.
        m_host.ui.Set("Zyvscsi.Multifeed.Length.Enable", !on);
        TheScanner().ClearLog();
        ASSERT_EQ(StartBatch(), 0);

        const auto pages = TheScanner().Log(sim::CdbStartsWith({0x2A, 0, 0xAE, 0, 0, 2}));
        // An assertion that ends the test, because back() on an empty list is undefined.
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pages.back().out.at(0) & 1, !on);
        for (const std::size_t sensor : {5, 12, 19}) EXPECT_EQ(pages.back().out.at(sensor) & 1, on);
        EndBatch();
    }
}

class MaintenanceWarnings : public ExtendedDriverFixture, os::Alerts {
protected:
    MaintenanceWarnings() { os::ReplaceAlerts(this); }
    // Takes the pointer back before this object is gone, so that no later warning reaches a dead
    // fixture.
    ~MaintenanceWarnings() override { os::ReplaceAlerts(nullptr); }

    bool ConfirmWarning(CText caption, CText text) override {
        m_shown.push_back(std::string(caption.c_str()) + ": " + text.c_str());
        // The warning is stored first, so the count is at least 1 here and an m_cancelled of 0
        // cancels nothing. With 1, the first warning is answered with false.
        return m_shown.size() != m_cancelled;
    }

    std::vector<std::string> m_shown;
    std::size_t m_cancelled = 0;  // counts from 1
};

TEST_F(MaintenanceWarnings, ComeOnceBeforeABatchAndCanCancelIt) {
    const std::string consumable = "Scanner Consumable Warning: A consumable alarm has occurred.  Check";
    const std::string ink = "Scanner Consumable Warning: Imprinter ink is low. \n\nTo ensure";
    const std::string cleaning =
        "Scanner Cleaning Required Warning: The scanner requires cleaning.  \n\nClick";
    const struct {
        std::uint32_t stopMode;
        sim::Warnings warnings;
        std::size_t cancelled;
        std::vector<std::string> shown;
    } cases[] = {
        {1, {}, 0, {}},
        {2, {true, true, 0x10}, 0, {}},
        {1, {true, true, 0x10}, 0, {consumable, ink, cleaning}},
        {1, {true, true, 0x10}, 1, {consumable}},
        {1, {true, true, 0x20}, 1, {consumable, ink}},
        {1, {false, true, 0x80}, 1, {ink}},
        {1, {false, true, 0x0F}, 1, {cleaning}},
    };
    OpenScanner(ExtendedFujitsu(), 0);
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &row - cases);
        m_shown.clear();
        m_cancelled = row.cancelled;
        m_host.ui.Set("QC_stop_mode", row.stopMode);
        TheScanner().Load(2);
        TheScanner().SetWarnings(row.warnings);

        // A cancelled batch ends with -52 and sends no scan command (0x1B). Otherwise both sheets
        // are scanned until the feeder is empty, which gives -37.
        EXPECT_EQ(ScanBatch().status, row.cancelled ? -52 : -37);
        EXPECT_EQ(TakeCommands(sim::Opcode(0x1B)).size(), row.cancelled ? 0U : 1U);
        // The sizes must agree before the loop below uses one index for both lists.
        ASSERT_EQ(m_shown.size(), row.shown.size());
        for (std::size_t i = 0; i < m_shown.size(); ++i) EXPECT_THAT(m_shown[i], StartsWith(row.shown[i]));
    }
}

TEST_F(MaintenanceWarnings, AreForFujitsuScannersOnly) {
    OpenScanner(Canon());
    m_host.ui.Set("QC_stop_mode", 1);
    // The same warnings and stop mode that bring up three messages on the Fujitsu scanner.
    TheScanner().SetWarnings({true, true, 0x10});
    EXPECT_EQ(ScanBatch().status, -37);
    EXPECT_THAT(m_shown, IsEmpty());
}

}  // namespace
}  // namespace zyv
