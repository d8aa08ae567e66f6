/*
 * Sends field writes, commands and dialog requests to a bare driver and checks what they leave in
 * the record and in the host's UI values. Each test first puts the record into a state in which an
 * untouched field would give the wrong result.
 */
#include "drivers/bare_driver.h"
#include "ui/dialog_requests.h"

namespace zyv {
namespace {

using DriverOperationsTest = BareDriverFixture;

TEST_F(DriverOperationsTest, WritingTheBatchFieldDecidesWhetherTheScannerIsSetUpAgain) {
    // The second row is the one enabling write that sets bStartSeen. Each of the three rows after
    // it changes one input of that row, namely a batch field already on, a page state of 1, or an
    // inactive batch, and the flag stays 0. The first row, which writes 0, also activates the
    // batch and marks a boundary.
    const struct {
        std::uint32_t before, written, active, pageState;
        std::uint32_t startSeen, activeAfter, pageStateAfter, boundary;
    } cases[] = {
        {1, 0, 0, 1, 1, 1, 0, 1}, {0, 1, 1, 0, 1, 1, 1, 0}, {1, 1, 1, 0, 0, 1, 1, 0},
        {0, 1, 1, 1, 0, 1, 1, 0}, {0, 1, 0, 0, 0, 0, 1, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        m_record.bScanBatch = row.before;
        m_record.bBatchActive = row.active;
        m_record.dwBatchPageState = row.pageState;
        // The outputs start at the opposite of what a change would give: cleared here, and set for
        // the two flags below that each write has to clear.
        m_record.bStartSeen = m_record.bBatchBoundary = 0;
        m_record.bUmbraScanning = m_record.bResumeScan = 1;

        ASSERT_EQ(SetField(12, row.written), 0);
        EXPECT_EQ(Field(12), row.written);
        EXPECT_EQ(m_record.bStartSeen, row.startSeen);
        EXPECT_EQ(m_record.bBatchActive, row.activeAfter);
        EXPECT_EQ(m_record.dwBatchPageState, row.pageStateAfter);
        EXPECT_EQ(m_record.bBatchBoundary, row.boundary);
        EXPECT_FALSE(m_record.bUmbraScanning || m_record.bResumeScan);
    }
}

TEST_F(DriverOperationsTest, EndingTheFeedEndsTheBatchModeUnlessAStartIsUnderWay) {
    m_record.bScanBatch = m_record.bPrefetchActive = m_record.bStartInProgress = 1;
    m_driver.SetFeederState(FeederState::DuplexBack);
    EXPECT_EQ(Command(2), 0);
    EXPECT_EQ(m_record.bScanBatch, 1u);
    EXPECT_EQ(m_record.bPrefetchActive, 0u);
    EXPECT_EQ(m_host.ui.Dword("Prefetch.Active"), 0u);
    EXPECT_EQ(m_driver.GetFeederState(), FeederState::Idle);
    EXPECT_EQ(m_record.bFeederReset, 1u);

    // The same command again, with no start set by the test in between: this time the batch mode
    // goes too.
    EXPECT_EQ(Command(2), 0);
    EXPECT_EQ(m_record.bScanBatch, 0u);
}

TEST_F(DriverOperationsTest, BatchEndReturnsToHardwareCleanupOnlyWithTheUsersSettings) {
    m_record.dwVuroMode = 2;
    EXPECT_EQ(Command(12), 0);
    EXPECT_EQ(m_record.dwVuroMode, 1u);
    EXPECT_EQ(m_host.ui.Dword("VURO.Active.Operating.Mode"), 1u);

    // Without this bag the mode stays 2, yet the batch and prefetch flags are still cleared.
    m_host.Remove("ui.bag");
    m_record.dwVuroMode = 2;
    m_record.bBatchActive = m_record.bPrefetchActive = 1;
    EXPECT_EQ(Command(12), 0);
    EXPECT_EQ(m_record.dwVuroMode, 2u);
    EXPECT_FALSE(m_record.bBatchActive || m_record.bPrefetchActive);
}

TEST_F(DriverOperationsTest, OffersNoDialogButTheAboutBox) {
    struct AboutBox : Dialogs {
        AboutBox() { ReplaceDialogs(this); }
        ~AboutBox() override { ReplaceDialogs(nullptr); }
        DialogResult RunAbout(ZyvScsiAboutInfo&, void* parentWindow) override {
            parents.push_back(parentWindow);
            return DialogResult::Cancelled;
        }
        std::vector<void*> parents;
    } box;

    int window = 0;
    m_record.uActiveDialog = 5;
    // Dialog 5 is refused before it reaches the box, so the box sees one parent window in total.
    // Dialog 3 answers 0 even though the box reports Cancelled.
    EXPECT_EQ(Send(0x100A, 0, 0, &window), -33);
    m_record.uActiveDialog = 3;
    EXPECT_EQ(Send(0x100A, 0, 0, &window), 0);
    EXPECT_THAT(box.parents, testing::ElementsAre(&window));
}

}  // namespace
}  // namespace zyv
