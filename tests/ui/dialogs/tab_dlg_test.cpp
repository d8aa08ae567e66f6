/*
 * Checks the properties sheet as a whole and the separate about dialog: which page opens, what is
 * remembered, which help topic appears and what the version text says. The fixture gives the host
 * a Fujitsu scanner and version strings, and the tests then open the sheet or dialog and act as
 * the user. Accepting the sheet stores the index of the active page, and the next opening reads it
 * back.
 */
#include "platform/host/resources.h"
#include "support/win32/sheet_fixture.h"
#include "ui/dialog_requests.h"

namespace zyv {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr int kAboutText = 1036;
constexpr char kActivePage[] = "AdvancedProperties.Tab.ActivePage";

class AdvancedPropertiesSheet : public SheetFixture {
protected:
    AdvancedPropertiesSheet() {
        SetScanner("Fujitsu");
        m_host.SetText("scanner_name", "Fujitsu fi-5900C");
        m_host.SetText("Scanner.firmware.version.str", "0A00");
        m_host.SetText("MQZA.firmware.version.str", "4.12");
        m_host.SetText("source.QMD.version.str", "V3.30.32");
    }
};

TEST_F(AdvancedPropertiesSheet, OkRemembersThePageAndCancelSavesNothing) {
    OpenSheet("About");
    EXPECT_EQ(m_user.Title(), "Fujitsu fi-5900C Advanced Properties");
    // The page list is read while the sheet is still open. The about page is expected to be the
    // last one.
    const std::size_t last = m_user.Pages().size() - 1;
    EXPECT_EQ(CloseSheet(kCancelButton), -52);
    // Cancelling must leave the settings empty, without even the active page.
    EXPECT_THAT(m_host.ui.Entries(), ElementsAre());

    OpenSheet("About");
    EXPECT_EQ(CloseSheet(), 0);
    EXPECT_EQ(m_host.ui.Dword(kActivePage), last);
    // No page is named here, so the stored index decides.
    OpenSheet();
    EXPECT_EQ(m_user.ActivePage(), "About");
}

TEST_F(AdvancedPropertiesSheet, AStoredPageBeyondTheLastOpensTheFirst) {
    m_host.ui.Set(kActivePage, 14);
    OpenSheet();
    EXPECT_EQ(m_user.ActivePage(), m_user.Pages().front());
}

TEST_F(AdvancedPropertiesSheet, HelpAndF1OpenTheActivePagesTopic) {
    OpenSheet("About");
    m_user.Click(kHelpButton);
    m_user.Press(Key::F1);
    const auto topic =
        EndsWith("\\Help\\REX\\en\\Advanced_Properties\\Advanced_Properties_Dialog_Box_-_About_Panel.htm");
    // The button and the key must lead to the same topic, so it is expected twice.
    EXPECT_THAT(m_user.TakeHelpPages(), ElementsAre(topic, topic));
}

TEST_F(AdvancedPropertiesSheet, OnlyAFujitsuAboutPageHasTheEndorserLine) {
    OpenSheet("About");
    EXPECT_THAT(m_user.Text(kAboutText), HasSubstr("0A00\n     Endorser not installed."));
    m_user.Screenshot("about_page");
    // The open sheet is closed before the scanner changes, so the next one is built for Canon.
    m_user.CloseAll();

    SetScanner("Canon");
    OpenSheet("About");
    EXPECT_THAT(m_user.Text(kAboutText), AllOf(HasSubstr("0A00"), Not(HasSubstr("Endorser"))));
}

TEST_F(AdvancedPropertiesSheet, TheAboutDialogShowsTheVersionsAndOpensTheCompiledHelp) {
    m_user.Open([this] { return ShowAboutDialog(HostBag(m_record), nullptr); });
    EXPECT_EQ(m_user.Title(), "About");
    EXPECT_THAT(m_user.Text(kAboutText), HasSubstr("Scanner driver version:\n     V3.30.32"));
    m_user.Screenshot("about_dialog");

    m_user.Press(Key::F1);
    EXPECT_THAT(m_user.TakeHelpPages(), ElementsAre(g_szHelpFilePath + std::string("#25102")));
    m_user.Press(Key::Escape);
    // Leaving the about dialog with Escape still counts as success.
    EXPECT_EQ(m_user.Result(), 0);
}

}  // namespace
}  // namespace zyv
