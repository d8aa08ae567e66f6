// What the Advanced Properties sheet asks of each of its pages.
#pragma once

#include <memory>

#include "platform/window/property_sheet.h"
#include "ui/help_viewer.h"

namespace zyv {

class ZyvScsiAdvProperties;

class SheetPage : public window::PropertyPage {
public:
    // Asked once the page is bound: false when the scanner lacks what the page is about.
    virtual bool IsOffered() const { return true; }
    // Asked of the active page on OK: false keeps the sheet open.
    virtual bool Validate() { return true; }

    // On OK. A page that was never shown leaves its models as they were loaded.
    void Apply() {
        if (!WasShown()) return;
        UpdateData(window::Transfer::FromControls);
        SaveToProperties();
    }

    int m_nHelpId;

protected:
    SheetPage(int templateId, int helpId) : PropertyPage(templateId), m_nHelpId(helpId) {}

    // Writes the page's values into its models. The window exists, and its controls have just been read.
    virtual void SaveToProperties() = 0;
};

// What a page is bound to. Both outlive it.
struct PageContext {
    ZyvScsiAdvProperties& properties;
    HelpViewer& help;
};

// A new page that has been handed its models.
template <class Page, class... Models>
std::unique_ptr<SheetPage> MakePage(Models... models) {
    auto page = std::make_unique<Page>();
    page->SetProperties(models...);
    return page;
}

// Each makes one page and hands it its models. They are defined with their pages, and listed in the
// sheet's page table.
using PageBinder = std::unique_ptr<SheetPage>(const PageContext& context);
PageBinder BindEndorserPage;
PageBinder BindColorPage;
PageBinder BindPickRectPage;
PageBinder BindRotationPage;
PageBinder BindScannerSetupPage;
PageBinder BindMaxDocPage;
PageBinder BindTogglePatchPage;
PageBinder BindDocSetupPage;
PageBinder BindImprinterPage;
PageBinder BindAdvancedColorPage;
PageBinder BindCanonMultifeedPage;
PageBinder BindBbhMultifeedPage;
PageBinder BindKodakMultifeedPage;
PageBinder BindFeederPage;
PageBinder BindAboutPage;

}  // namespace zyv
