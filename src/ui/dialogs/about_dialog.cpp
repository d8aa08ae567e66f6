#include "ui/dialogs/about_dialog.h"

#include "platform/host/resources.h"
#include "platform/window/desktop.h"
#include "resources/about.h"
#include "ui/help_viewer.h"
#include "ui/models/about_info.h"

namespace zyv {

CAboutDialog::CAboutDialog(const ZyvScsiAboutInfo& about, window::Handle owner)
    : Dialog(IDD_ABOUT_DIALOG, owner), m_about(about) {}

void CAboutDialog::OnInitDialog() { Item(IDC_ABOUT_TEXT).SetText(m_about.m_strAboutText); }

void CAboutDialog::OnHelp() {
    window::CurrentDesktop().ShowHelpContext(GetHandle(), g_szHelpFilePath, help_id::kAbout);
}

}  // namespace zyv
