#include "platform/window/property_sheet.h"

#include <gmock/gmock.h>

#include "support/win32/test_dialogs.h"
#include "support/win32/window_driver.h"

namespace zyv::window {
namespace {

using testing::ElementsAre;

class TestPage : public PropertyPage {
public:
    explicit TestPage(int templateId) : PropertyPage(templateId) {
        On(Event::Clicked, IDC_TEST_BUTTON, [this] { ++m_clicks; });
    }

    bool m_refusesToLeave = false;
    int m_clicks = 0;
    std::string m_textAtEnter;

private:
    bool OnKillActive() override {
        return !m_refusesToLeave || Confirm("Leave?", "Question", Icon::Information);
    }
    void OnEnterKey() override { m_textAtEnter = Item(IDC_TEST_EDIT).Text(); }
};

class TestSheet : public Sheet {
public:
    TestSheet(bool tree, int startPage) : Sheet("Sheet", nullptr, startPage) {
        if (tree) SetTreeViewMode();
        AddPage(m_first);
        AddPage(m_second);
    }

    TestPage m_first{IDD_TEST_PAGE};
    TestPage m_second{IDD_TEST_OTHER_PAGE};
    int m_helpRequests = 0;

private:
    void OnHelp() override { ++m_helpRequests; }
};

class SheetOfTreeOrTabs : public testing::TestWithParam<bool> {
protected:
    void Open(int startPage = 0) {
        m_user.CloseAll();
        m_sheet = std::make_unique<TestSheet>(GetParam(), startPage);
        m_user.Open([this] { return static_cast<int>(m_sheet->DoModal()); });
    }

    std::unique_ptr<TestSheet> m_sheet;
    WindowDriver m_user;
};

TEST_P(SheetOfTreeOrTabs, MakesAPageWhenItIsFirstShownAndKeepsIt) {
    Open();
    EXPECT_THAT(m_user.Pages(), ElementsAre("First", "Second"));
    EXPECT_FALSE(m_sheet->m_second.WasShown());
    m_user.Type(IDC_TEST_EDIT, "kept");

    m_user.SelectPage("Second");
    EXPECT_EQ(m_user.ActivePage(), "Second");
    EXPECT_EQ(m_user.Text(IDC_TEST_EDIT), "");
    m_user.SelectPage("First");
    EXPECT_EQ(m_user.Text(IDC_TEST_EDIT), "kept");
}

TEST_P(SheetOfTreeOrTabs, StartsOnTheGivenPageOrElseTheFirst) {
    for (const auto& [start, page] : {std::pair{1, "Second"}, {2, "First"}, {-1, "First"}}) {
        Open(start);
        EXPECT_EQ(m_user.ActivePage(), page) << start;
    }
}

TEST_P(SheetOfTreeOrTabs, APageCanRefuseToBeLeft) {
    Open();
    m_sheet->m_first.m_refusesToLeave = true;
    for (const auto& [button, page] : {std::pair{kCancelButton, "First"}, {kOkButton, "Second"}}) {
        m_user.SelectPage("Second");
        m_user.Answer(button);
        EXPECT_EQ(m_user.ActivePage(), page);
    }
}

TEST_P(SheetOfTreeOrTabs, TheKeyboardReachesThePageAndTheSheet) {
    Open();
    m_user.Press(Key::Tab);
    EXPECT_EQ(m_user.FocusedId(), IDC_TEST_EDIT);
    m_user.Press(Key::F1);
    EXPECT_EQ(m_sheet->m_helpRequests, 1);

    m_user.Press(Key::Tab);
    m_user.Press(Key::Enter);
    EXPECT_EQ(m_sheet->m_first.m_clicks, 1);
    m_user.Press(Key::Tab);
    EXPECT_EQ(m_user.FocusedId(), kOkButton);

    m_user.Type(IDC_TEST_EDIT, "typed");
    m_user.Press(Key::Enter);
    EXPECT_EQ(m_user.Result(), 1);
    EXPECT_EQ(m_sheet->m_first.m_textAtEnter, "typed");
}

INSTANTIATE_TEST_SUITE_P(, SheetOfTreeOrTabs, testing::Bool());

}  // namespace
}  // namespace zyv::window
