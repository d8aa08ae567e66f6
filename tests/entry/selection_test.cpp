/*
 * Runs source selection against a catalog of scripted drivers and checks which one is bound, which
 * steps are taken and which code comes back. AddModel takes the catalog key first and then the
 * name that the created driver gives itself. Select walks the keys in order, and the answers
 * scripted for "detect", "selected" and "open" decide how far it gets. TakeSteps hands out the
 * recorded steps and forgets them, so a second call shows what happened since the first.
 */
#include "entry/probe_source.h"

namespace zyv {
namespace {

using SelectionTest = ProbeFixture;

TEST_F(SelectionTest, BindsTheFirstDriverThatNamesItselfAsItsEntry) {
    // X0 and x1 are not even created, so the model is compared with its case. The "cleanup "
    // driver is created but its name has a trailing blank that its key lacks, so the walk goes on
    // to the next and stops there, before "d".
    AddModel("a ACME X0 plain", "ACME X0 plain");
    AddModel("a ACME x1 plain", "ACME x1 plain");
    AddModel("b ACME X1 cleanup", "ACME X1 cleanup ");
    const SourceQMD* descriptor = AddModel("c ACME X1 plain", "ACME X1 plain");
    AddModel("d ACME X1 later", "ACME X1 later");
    const int before = m_script.liveSources;

    ASSERT_EQ(Select(), 0);

    EXPECT_EQ(TakeSteps(),
              (Steps{"detect", "create ACME X1 cleanup ", "create ACME X1 plain", "selected", "open"}));
    // Two drivers were created but the count grew by one, so the rejected one is not kept.
    EXPECT_EQ(m_script.liveSources, before + 1);
    EXPECT_EQ(m_script.selectedText, "ACME X1");
    EXPECT_EQ(m_record.lpBaseQmd->GetName(), "ACME X1 plain");
    EXPECT_EQ(m_record.lpModelDescriptor, descriptor);
    EXPECT_EQ(m_record.bSourceBound, 1u);
    EXPECT_EQ(TextField(11), "ACME X1 plain");

    EXPECT_EQ(Terminate(), 0);
    EXPECT_EQ(m_script.liveSources, 0);
    EXPECT_EQ(m_record.bSourceBound, 0u);
}

TEST_F(SelectionTest, ANameSelectsNothing) {
    AddModel("a ACME X1", "ACME X1");
    // The text names an existing entry, yet the answer is -203 and no step is recorded, not even
    // "detect".
    EXPECT_EQ(Select("ACME X1"), -203);
    EXPECT_EQ(Select("Unknown Source"), -203);
    EXPECT_EQ(TakeSteps(), Steps{});
}

TEST_F(SelectionTest, FailedDetectionIsReported) {
    m_script.answers["detect"] = -32255;
    EXPECT_EQ(Select(), -32255);
    // -32255 comes back unchanged, while -35 is turned into -166.
    m_script.answers["detect"] = -35;
    EXPECT_EQ(Select(), -166);
}

TEST_F(SelectionTest, WithoutAMatchTheGenericSourceStaysAndARetryWorks) {
    const BaseQMD* generic = m_record.lpBaseQmd;
    AddModel("a ACME X1 cleanup", "ACME X1 other");
    EXPECT_EQ(Select(), -203);
    EXPECT_EQ(m_record.lpBaseQmd, generic);
    EXPECT_EQ(m_record.bSourceBound, 0u);

    // The failed walk left bSourceBound at 0, which is why a second one may still bind a driver.
    AddModel("b ACME X1 plain", "ACME X1 plain");
    EXPECT_EQ(Select(), 0);
}

TEST_F(SelectionTest, EntriesThatGiveNoDriverAreReportedAndPassedOver) {
    g_sourceCatalog["a ACME X1 no object"] = nullptr;
    AddModel("b ACME X1 no driver", "");
    AddModel("c ACME X1 plain", "ACME X1 plain");
    EXPECT_EQ(Select(), 0);
    // One assertion for each of the two bad entries, and the walk still reaches "c".
    EXPECT_EQ(TakeAssertions(), (Steps{"pScanObjQMD", "pScanObjQMD"}));
}

TEST_F(SelectionTest, ASecondSelectionLeavesTheDriverBound) {
    AddModel("a ACME X1", "ACME X1");
    ASSERT_EQ(Select(), 0);
    const BaseQMD* driver = m_record.lpBaseQmd;
    // Drops the steps of the first selection, so that the last check sees the close alone.
    TakeSteps();

    EXPECT_EQ(Select(), -203);
    EXPECT_EQ(m_record.lpBaseQmd, driver);
    EXPECT_EQ(Command(52), 0);
    EXPECT_EQ(TakeSteps(), Steps{"close"});
}

TEST_F(SelectionTest, AnswersWhatTheOpenAnswers) {
    AddModel("a ACME X1", "ACME X1");
    m_script.answers["open"] = -35;
    EXPECT_EQ(Select(), -35);
    // The name is published before the open, so it stays readable when the open fails. A refused
    // "selected" leaves the generic name instead.
    EXPECT_EQ(TextField(11), "ACME X1");
}

TEST_F(SelectionTest, ADriverThatRefusesItsSelectionIsNotOpened) {
    AddModel("a ACME X1", "ACME X1");
    m_script.answers["selected"] = -9;
    EXPECT_EQ(Select(), -9);
    EXPECT_EQ(TakeSteps(), (Steps{"detect", "create ACME X1", "selected"}));
    EXPECT_EQ(TextField(11), "Unknown Source");
}

TEST_F(SelectionTest, MissingNameSourceOrRecordIsRefused) {
    EXPECT_EQ(Send(0x0402), -24);
    EXPECT_EQ(TakeAssertions(), Steps{"param"});

    ASSERT_EQ(Terminate(), 0);  // the probe leaves the signature, as the image-cleanup source does
    EXPECT_EQ(Select(), -16);
    EXPECT_EQ(TakeAssertions(), Steps{"pZyvSCSIExt"});

    m_record.dwSignature = 0;
    EXPECT_EQ(Select(), -16);
    char name[] = "";
    // The name is valid here, which leaves the null record as the reason for -16.
    EXPECT_EQ(QMD_ProcessProc(nullptr, 0x0402, 0, 0, name, 0), -16);
}

}  // namespace
}  // namespace zyv
