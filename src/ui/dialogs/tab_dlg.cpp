/*
 * Builds the Advanced Properties sheet from a table of pages. The constructor takes the rows meant
 * for the scanner's family, binds each to the loaded properties and keeps the pages that say they
 * are offered. m_pages owns them in tab order, so the active tab's index also finds its page for
 * validation and help.
 */
#include "ui/dialogs/tab_dlg.h"

#include "ui/controls/control_texts.h"
#include "ui/models/adv_properties.h"

namespace zyv {
namespace {

// The sets of pages.
constexpr unsigned kGeneric = 1;
// Each set is one bit, so a row can belong to several: kGeneric | kCanon is 3.
constexpr unsigned kCanon = 2;
constexpr unsigned kBbh = 4;
constexpr unsigned kKodakV = 8;
constexpr unsigned kAll = kGeneric | kCanon | kBbh | kKodakV;

constexpr unsigned PageSetOf(ScannerFamily family) {
    switch (family) {
        case ScannerFamily::Kodak:
        case ScannerFamily::Bbh: return kBbh;
        case ScannerFamily::Canon: return kCanon;
        case ScannerFamily::KodakI5200V:
        case ScannerFamily::KodakI5600V: return kKodakV;
        // A family without a case of its own gets the generic pages.
        default: return kGeneric;
    }
}

struct PageRow {
    PageBinder* bind;
    unsigned sets;
};

// In the order in which the pages are shown and saved.
constexpr PageRow kPages[] = {
    {BindEndorserPage, kGeneric | kCanon},
    {BindColorPage, kAll},
    {BindPickRectPage, kAll},
    {BindRotationPage, kAll},
    {BindScannerSetupPage, kCanon},
    {BindMaxDocPage, kGeneric | kCanon | kBbh},
    {BindTogglePatchPage, kBbh | kKodakV},
    {BindDocSetupPage, kBbh},
    {BindImprinterPage, kBbh | kKodakV},
    {BindAdvancedColorPage, kBbh},
    {BindCanonMultifeedPage, kCanon},
    {BindBbhMultifeedPage, kBbh},
    {BindKodakMultifeedPage, kKodakV},
    {BindFeederPage, kGeneric | kKodakV},
    {BindAboutPage, kAll},
};

}  // namespace

TabDlg::TabDlg(ZyvScsiAdvProperties& properties, window::Handle owner, int startPage)
    : Sheet(FormatText(IDS_SHEET_TITLE, properties.GetAboutInfo()->m_strScannerName.c_str()), owner,
            startPage),
      m_properties(properties) {
    for (const PageRow& row : kPages) {
        // For Canon, 8 of the 15 rows pass, from the endorser page to the about page.
        if (!(row.sets & PageSetOf(properties.m_nScannerFamily))) continue;
        std::unique_ptr<SheetPage> page = row.bind({properties, m_help});
        // A page that is not offered is destroyed here and takes up no index. The sheet refers to
        // the page itself, which stays in place when the vector grows.
        if (page->IsOffered()) AddPage(*m_pages.emplace_back(std::move(page)));
    }
}

void TabDlg::OnOK() {
    if (!CurrentPage().Validate()) return;
    // Only the current page was validated, but each page writes back, in table order.
    for (const auto& page : m_pages) page->Apply();
    m_properties.m_nActivePage = GetActiveIndex();
    EndDialog(Result::Ok);
}

void TabDlg::OnHelp() { m_help.ShowTopic(CurrentPage().m_nHelpId); }

}  // namespace zyv
