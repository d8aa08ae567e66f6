#include "platform/window/dialog.h"

#include <gmock/gmock.h>

#include "resources/pictures.h"
#include "support/win32/test_dialogs.h"
#include "support/win32/window_driver.h"

namespace zyv::window {
namespace {

using testing::ElementsAre;

class TestDialog : public Dialog {
public:
    explicit TestDialog(int templateId = IDD_TEST_DIALOG) : Dialog(templateId) {}

    using Dialog::Confirm;
    using Dialog::On;
    using Dialog::OnSpin;
    using Dialog::ShowPopupMenu;

    std::string m_text = "start";
    bool m_checked = false;
    int m_radio = 1;
    int m_helpRequests = 0;
    Edit m_edit{*this, IDC_TEST_EDIT};
    ComboBox m_list{*this, IDC_TEST_LIST};
    UpDown m_spin{*this, IDC_TEST_SPIN};
    Slider m_slider{*this, IDC_TEST_SLIDER};

private:
    void OnInitDialog() override {
        m_list.Add("zebra", 7);
        m_list.Add("ant", 9);
        m_spin.SetRange(1, 65535);
        m_spin.SetPosition(40000);
        m_slider.SetRange(10, 25);
        m_edit.LimitText(3);
        Button(*this, IDC_TEST_BUTTON).SetIcon(IDI_INSERT_ARROW);
        SetTooltip(IDC_TEST_BUTTON, "Tip");
        Dialog::OnInitDialog();
    }
    void DoDataExchange(DataExchange& exchange) override {
        exchange.Text(IDC_TEST_EDIT, m_text);
        exchange.Check(IDC_TEST_CHECK, m_checked);
        exchange.Radio(IDC_TEST_RADIO_A, m_radio);
    }
    void OnPaint() override { DrawBitmap(IDB_ORIENTATION_90, {250, 20, 302, 88}); }
    void OnHelp() override { ++m_helpRequests; }
};

class ModalDialog : public testing::Test {
protected:
    void Open() {
        m_user.Open([this] { return static_cast<int>(m_dialog.DoModal()); });
    }
    void Log(Event event, int id, const char* name) {
        m_dialog.On(event, id, [this, name] { m_log.push_back(name); });
    }

    TestDialog m_dialog;
    std::vector<std::string> m_log;
    WindowDriver m_user;
};

TEST_F(ModalDialog, ShowsItsMembersAndReadsThemBackOnEnter) {
    Open();
    EXPECT_EQ(m_user.FocusedId(), IDC_TEST_EDIT);
    EXPECT_EQ(m_user.Text(IDC_TEST_EDIT), "start");  // longer than may be typed
    EXPECT_TRUE(m_user.IsChecked(IDC_TEST_RADIO_B));
    EXPECT_THAT(m_user.Entries(IDC_TEST_LIST), ElementsAre("zebra", "ant"));

    m_user.Click(IDC_TEST_CHECK);
    m_user.Click(IDC_TEST_RADIO_C);
    m_user.Click(IDC_TEST_OTHER_RADIO);
    m_user.Choose(IDC_TEST_LIST, "ant");
    EXPECT_EQ(m_dialog.m_list.SelectedData(), 9);
    m_user.Type(IDC_TEST_EDIT,
                "\xE4"
                "bcd");
    m_user.Press(Key::Enter);

    EXPECT_EQ(m_user.Result(), 1);
    EXPECT_EQ(m_dialog.m_text,
              "\xE4"
              "bc");
    EXPECT_TRUE(m_dialog.m_checked);
    EXPECT_EQ(m_dialog.m_radio, 2);
}

TEST_F(ModalDialog, EscapeReadsNothingAndChecksNothing) {
    Log(Event::FocusLost, IDC_TEST_EDIT, "left");
    Open();
    m_user.Type(IDC_TEST_EDIT, "x");
    m_user.Press(Key::F1);
    m_user.Press(Key::Escape);

    EXPECT_EQ(m_user.Result(), 2);
    EXPECT_EQ(m_dialog.m_text, "start");
    EXPECT_EQ(m_dialog.m_helpRequests, 1);
    EXPECT_THAT(m_log, ElementsAre());
}

TEST_F(ModalDialog, OfItsOwnWritesOnlyATextRaisesAnEvent) {
    Log(Event::TextChanged, IDC_TEST_EDIT, "text");
    Log(Event::FocusLost, IDC_TEST_EDIT, "left");
    Log(Event::Clicked, IDC_TEST_RADIO_B, "radio");
    Log(Event::SelectionChanged, IDC_TEST_LIST, "list");
    Log(Event::Slid, IDC_TEST_SLIDER, "slider");
    Open();
    EXPECT_THAT(m_log, ElementsAre("text"));

    m_user.Click(IDC_TEST_RADIO_B);
    m_user.Choose(IDC_TEST_LIST, "ant");
    m_user.Focus(IDC_TEST_SLIDER);
    m_user.Press(Key::End);
    EXPECT_THAT(m_log, ElementsAre("text", "left", "radio", "list", "slider"));
    EXPECT_EQ(m_dialog.m_slider.Position(), 25);
}

TEST_F(ModalDialog, UpDownKeepsLargePositionsAndItsRange) {
    int delta = 0;
    m_dialog.OnSpin(IDC_TEST_SPIN, [&](int step) { delta = step; });
    Open();
    m_user.ClickArrow(IDC_TEST_SPIN, true);
    EXPECT_EQ(delta, 1);
    EXPECT_EQ(m_dialog.m_spin.Position(), 40001);

    m_user.Type(IDC_TEST_BUDDY, "70000");
    EXPECT_LE(m_dialog.m_spin.Position(), 65535);
}

TEST_F(ModalDialog, AMessageBoxDoesNotCountAsLeavingTheEdit) {
    Log(Event::FocusLost, IDC_TEST_EDIT, "left");
    m_dialog.On(Event::Clicked, kOkButton, [this] {
        m_log.push_back(m_dialog.Confirm("Sure?", "Question", Icon::Stop) ? "yes" : "no");
    });
    Open();
    EXPECT_FALSE(m_user.IsMessageBox());
    for (const int button : {kCancelButton, kOkButton}) {
        m_user.Press(Key::Enter);
        EXPECT_EQ(m_user.Title(), "Question");
        EXPECT_EQ(m_user.Answer(button), "Sure?");
    }
    EXPECT_THAT(m_log, ElementsAre("no", "yes"));
}

TEST_F(ModalDialog, AMenuCommandComesAsAClick) {
    m_dialog.On(Event::Clicked, IDC_TEST_BUTTON, [this] { m_dialog.ShowPopupMenu(IDR_TEST_MENU, 100, 100); });
    Log(Event::Clicked, IDM_TEST_COMMAND, "command");
    Open();
    m_user.Click(IDC_TEST_BUTTON);
    EXPECT_THAT(m_user.MenuItems(), ElementsAre("Command", "-"));
    m_user.ChooseMenuItem("Command");
    EXPECT_THAT(m_log, ElementsAre("command"));
}

TEST_F(ModalDialog, AnExceptionInANestedDialogClosesBothAndReachesTheCaller) {
    m_dialog.On(Event::Clicked, IDC_TEST_BUTTON, [] {
        TestDialog inner;
        inner.On(Event::Clicked, IDC_TEST_CHECK, [] { throw std::bad_alloc(); });
        inner.DoModal();
    });
    Open();
    m_user.Click(IDC_TEST_BUTTON);
    EXPECT_FALSE(m_dialog.IsEnabled());
    m_user.Click(IDC_TEST_CHECK);
    EXPECT_THROW(m_user.Result(), std::bad_alloc);
}

TEST_F(ModalDialog, AMissingTemplateShowsNothing) {
    m_user.Open([] { return static_cast<int>(TestDialog(29999).DoModal()); });
    EXPECT_EQ(m_user.Result(), -1);
}

}  // namespace
}  // namespace zyv::window
