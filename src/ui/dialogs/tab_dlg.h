// TabDlg: the Advanced Properties sheet. It shows the pages of the scanner's family over loaded models, and
// on OK lets them write back. It never touches the attribute store.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/pages/sheet_page.h"

namespace zyv {

class TabDlg : public window::Sheet {
public:
    // `startPage` counts among the pages that are shown.
    TabDlg(ZyvScsiAdvProperties& properties, window::Handle owner, int startPage);

    void SetHelpLanguage(std::string_view code) { m_help.SetLanguage(code); }

private:
    void OnOK() override;
    void OnHelp() override;
    SheetPage& CurrentPage() const { return *m_pages.at(GetActiveIndex()); }

    ZyvScsiAdvProperties& m_properties;
    HelpViewer m_help;
    std::vector<std::unique_ptr<SheetPage>> m_pages;
};

}  // namespace zyv
