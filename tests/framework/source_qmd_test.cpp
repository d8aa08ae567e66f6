/*
 * Drives a source that has no scanner driver through its commands and field requests, and checks
 * what reaches the record and the host. Setup binds the source to the fixture's record, and the
 * tests then send sub-codes or field numbers and read the record back. Host calls are made to fail
 * by name, which shows which statuses are passed on and which are translated. Such a failure is
 * used up by one call, so the next command runs normally.
 */
#include "framework/source_qmd.h"

#include "support/host_fixture.h"

namespace zyv {
namespace {

using rig::host::FailCall;

// A plain source without a driver, bound to the record and driven through the export.
class PlainSourceTest : public HostFixture {
protected:
    // An assertion that fails here keeps the test body from running on a half-bound source.
    void SetUp() override {
        m_record.dwSignature = 0x53543542;
        m_record.lpBaseQmd = &m_source;
        ASSERT_EQ(m_source.RegisterHostHandlers(), 0);
        ASSERT_EQ(m_source.Initialize(), 0);
    }

    // The record belongs to the base class, so it exists before the source takes its address and
    // outlives it.
    SourceQMD m_source{&m_record};
};

TEST_F(PlainSourceTest, EachSubCodeHasItsHandler) {
    // Some codes share a handler: 1 and 13 both acquire a page, 51 and 56 both open. Code 7 has an
    // entry that leads to the default.
    const std::pair<std::uint32_t, QMDHandler> routes[] = {
        {1, &BaseQMD::OnAcquirePage},
        {2, &BaseQMD::OnSourceCommand2},
        {3, &BaseQMD::OnReloadModuleInfo},
        {5, &BaseQMD::OnSourceCommand5},
        {6, &BaseQMD::OnSourceCommand6},
        {7, &BaseQMD::OnDefault},
        {11, &BaseQMD::OnBatchStart},
        {12, &BaseQMD::OnBatchEnd},
        {13, &BaseQMD::OnAcquirePage},
        {14, &BaseQMD::OnSourceCommand14},
        {51, &BaseQMD::OnOpen},
        {52, &BaseQMD::OnClose},
        {53, &BaseQMD::OnPrepareAcquisition},
        {56, &BaseQMD::OnOpen},
        {57, &BaseQMD::OnSaveSettings},
        {58, &BaseQMD::OnLoadSettings},
        {59, &BaseQMD::OnSourceCommand59},
        {62, &BaseQMD::OnSourceCommand62},
        {63, &BaseQMD::OnSourceCommand63},
        {64, &BaseQMD::OnSourceCommand64},
        {65, &BaseQMD::OnSourceCommand65},
        {1027, &BaseQMD::OnSourceSelected},
    };
    for (const auto& [subCode, handler] : routes) {
        EXPECT_TRUE(m_source.FindSourceHandler(subCode) == handler) << subCode;
    }
}

TEST_F(PlainSourceTest, TableStatusesAreTranslatedAndUnknownFieldsGoToTheHost) {
    std::uint32_t value = 0;
    // The table's -130 becomes -112 in both directions, while -24 passes through unchanged.
    FailCall("MQL_GetField", -130);
    EXPECT_EQ(Send(0x100B, 9, 0, &value, 4), -112);
    FailCall("MQL_SetField", -130);
    EXPECT_EQ(SetField(9, 1), -112);
    FailCall("MQL_SetField", -24);
    EXPECT_EQ(SetField(13, 1), -24);
    // When the table refuses the value, the bit count derived from it is not written either.
    EXPECT_EQ(m_record.dwScanBitsPerSample, 0u);
    EXPECT_TRUE(rig::host::TakeDefaultCalls().empty());

    // No field has the number 999, so the request goes on to the host with all its arguments
    // intact.
    EXPECT_EQ(Send(0x100B, 999, 5, &value, 4), 0);
    EXPECT_EQ(rig::host::TakeDefaultCalls(),
              (std::vector<rig::host::ProcessCall>{{&m_record, 0x100B, 999, 5, &value, 4}}));
}

TEST_F(PlainSourceTest, FormatFlagsBecomeCountsAndRefusedOnesStayInTheField) {
    struct Step {
        std::uint32_t field, flag;
        int result;
        std::uint32_t bits, samples, bitonal;
    };
    // The steps build on each other. For field 13 the flags 1, 2 and 4 mean 1, 4 and 8 bits, for
    // field 14 the flags 1 and 2 mean 1 and 3 samples. Bitonal mode holds only at 1 bit and 1
    // sample, so the fifth step ends it by going to 3 samples.
    const Step steps[] = {{14, 1, 0, 0, 1, 0},   {13, 2, 0, 4, 1, 0}, {13, 1, 0, 1, 1, 1},
                          {14, 3, -25, 1, 1, 1}, {14, 2, 0, 1, 3, 0}, {13, 4, 0, 8, 3, 0},
                          {13, 8, -25, 8, 3, 0}};
    for (const Step& step : steps) {
        EXPECT_EQ(SetField(step.field, step.flag), step.result);
        // A flag answered with -25 still reads back from the field, although the counts keep their
        // previous values.
        EXPECT_EQ(Field(step.field), step.flag);
        const QMDSpec& r = m_record;
        EXPECT_THAT((std::vector{r.dwScanBitsPerSample, r.dwOutBitsPerSample, r.dwModeBitsPerSample}),
                    testing::Each(step.bits));
        EXPECT_THAT((std::vector{r.dwScanSamplesPerPixel, r.dwOutSamplesPerPixel, r.dwModeSamplesPerPixel}),
                    testing::Each(step.samples));
        EXPECT_EQ(r.bBitonalMode, step.bitonal);
    }
}

TEST_F(PlainSourceTest, APageNotesThatItIsNoRescanAndNeedsADriver) {
    m_host.Set("REX.Reascan", 1);
    EXPECT_EQ(Command(1), -203);
    EXPECT_EQ(m_record.bNoRescan, 0u);

    m_host.Remove("REX.Reascan");
    // The setting is read before the driver is needed: its failure is returned in place of -203,
    // and the record stays unmarked.
    FailCall("BGS_GetSettingDword", -5);
    EXPECT_EQ(Command(1), -5);
    EXPECT_EQ(m_record.bNoRescan, 0u);

    EXPECT_EQ(Command(1), -203);
    EXPECT_EQ(m_record.bNoRescan, 1u);
}

TEST_F(PlainSourceTest, OpenReservesTheScanner) {
    EXPECT_EQ(Command(51), 0);
    FailCall("DevRoster_Reserve", -46);
    EXPECT_EQ(Command(56), -46);
}

TEST_F(PlainSourceTest, ABatchOpensOnlyFromIdle) {
    QMDSpec& r = m_record;
    r.dwBatchPageState = r.bResumeScan = r.bSubCode65Flag = 1;
    ASSERT_EQ(Command(11), 0);
    EXPECT_TRUE(r.bBatchActive && r.bStartSeen && r.bBatchBoundary);
    EXPECT_FALSE(r.dwBatchPageState || r.bResumeScan || r.bSubCode65Flag);

    // Cleared by hand, so that a second opening would show. In page state 2 the command succeeds
    // but changes neither these flags nor the state.
    r.bStartSeen = r.bBatchBoundary = 0;
    r.dwBatchPageState = 2;
    ASSERT_EQ(Command(11), 0);
    EXPECT_FALSE(r.bStartSeen || r.bBatchBoundary);
    EXPECT_EQ(r.dwBatchPageState, 2u);

    ASSERT_EQ(Command(12), 0);
    EXPECT_FALSE(r.bBatchActive || r.dwBatchPageState);
    EXPECT_TRUE(r.bBatchBoundary);
}

TEST_F(PlainSourceTest, TerminateDestroysTheTableOnce) {
    // The handle is saved first because terminating clears it in the record.
    const std::uint32_t table = m_record.hTable;
    EXPECT_EQ(m_source.OnTerminate({}), 0);
    EXPECT_EQ(m_source.OnTerminate({}), 0);
    EXPECT_TRUE(rig::host::TableFields(table).empty());
    EXPECT_EQ(m_record.hTable | m_record.dwSignature, 0u);
}

TEST_F(PlainSourceTest, NameTellsWhetherTheCleanupEngineIsOnTop) {
    EXPECT_EQ(m_source.GetName(), "without REX ");
    // The comparison ignores case and covers the length of "Quarry.QMD" only, so trailing text is
    // accepted and a shorter name is not.
    const std::pair<const char*, bool> cases[] = {
        {"Quarry.QMD", true}, {"Quarry.QM", false}, {"qUARRY.qmd and more", true}, {"Other.QMD", false}};
    for (const auto& [text, scanTop] : cases) {
        m_host.SetText("scan_top_qmd", text);
        EXPECT_EQ(m_source.GetName(), scanTop ? "N/A " : "without REX ") << text;
        EXPECT_EQ(m_source.IsScanTop(), scanTop);
    }

    m_host.SetText("scan_top_qmd", "Quarry.QMD");
    FailCall("BGS_GetSettingString", -5);
    // Starting from true, with a matching name stored, proves that a failed read sets the result
    // to false itself.
    bool scanTop = true;
    EXPECT_EQ(m_source.CheckScanTop(scanTop), -5);
    EXPECT_FALSE(scanTop);
}

TEST(DpiFromFlagTest, TheFirstKnownFlagWins) {
    // The order of the checks follows the resolution, not the bit. 0x60 holds 0x20 and 0x40 and
    // gives 300 rather than 400, and 0x2080 gives 500 although its 0x80 alone means 600. An
    // unknown flag such as 0x100 gives 0.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0, 0},      {0x100, 0},  {0x1, 75},   {0x2, 100},    {0x4, 150}, {0x8, 200},
        {0x10, 240}, {0x60, 300}, {0x40, 400}, {0x2080, 500}, {0x80, 600}};
    for (const auto& [flags, dpi] : cases) EXPECT_EQ(SourceQMD::DpiFromFlag(flags), dpi) << flags;
}

}  // namespace
}  // namespace zyv
