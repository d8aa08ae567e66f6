/*
 * Checks the path from a host's request for the properties sheet or the about dialog to the
 * scripted user and back. The fixture plants settings plus an edit that adds one to the counter
 * start, so a changed stored value proves that a save took place. The tests vary the user's
 * answer, the host's record or the host's save call, then compare the returned code.
 */
#include "framework/source_qmd.h"
#include "model_fixture.h"
#include "support/scripted_dialogs.h"

namespace zyv {
namespace {

class DialogRequests : public ModelFixture {
protected:
    DialogRequests() {
        Store({{"EA.page.index.start.value", 7}, {"AdvancedProperties.Tab.ActivePage", 3}});
        m_user.m_edit = [](ZyvScsiAdvProperties& all) { ++all.GetEndorserText()->StartValue(); };
    }

    int ShowSheet() {
        fj4990AdvProperties all;
        return SourceQMD(&m_record).ShowAdvancedProperties(&all, this);
    }

    ScriptedDialogs m_user;
};

TEST_F(DialogRequests, OnlyOkSavesTheSheet) {
    const std::tuple<DialogResult, int, int> cases[] = {
        {DialogResult::Cancelled, -52, 7}, {DialogResult::NoWindowSystem, -33, 7}, {DialogResult::Ok, 0, 8}};
    // The rounds share one store, so Ok comes last: the first two must leave 7 untouched before
    // the save turns it into 8.
    for (const auto& [answer, result, stored] : cases) {
        m_user.m_answer = answer;
        EXPECT_EQ(ShowSheet(), result);
        EXPECT_EQ(m_ui.Dword("EA.page.index.start.value"), stored);
    }
}

TEST_F(DialogRequests, ThePlainSourceShowsTabsFromTheFirstPageEvenWithoutABag) {
    EXPECT_EQ(ShowSheet(), 0);
    EXPECT_EQ(m_user.m_request.parentWindow, this);
    // The fixture stores 3 as the active page, so 0 shows that this path does not pass it on.
    EXPECT_EQ(m_user.m_request.startPage, 0);
    EXPECT_FALSE(m_user.m_request.treeView || m_user.m_request.helpLanguage);
    m_record.hGlobalBag = 0;
    EXPECT_EQ(ShowSheet(), 0);
}

TEST_F(DialogRequests, AFailedSaveReachesTheHost) {
    rig::host::FailCall("BGS_SetSettingString", -77);
    EXPECT_EQ(ShowSheet(), -77);
    EXPECT_EQ(SourceQMD(&m_record).ShowAdvancedProperties(nullptr, nullptr), -24);
}

TEST_F(DialogRequests, TheAboutDialogShowsTheStoredVersionsHoweverItEnds) {
    m_ui.SetText("source.QMD.version.str", "6.7.8");
    m_user.m_answer = DialogResult::Cancelled;
    EXPECT_EQ(ShowAboutDialog(m_bag, nullptr), 0);
    EXPECT_THAT(m_user.m_aboutText, testing::HasSubstr("6.7.8"));
    m_user.m_answer = DialogResult::NoWindowSystem;
    EXPECT_EQ(ShowAboutDialog({}, nullptr), -33);
}

}  // namespace
}  // namespace zyv
