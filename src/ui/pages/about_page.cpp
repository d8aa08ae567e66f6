// The last page of the sheet: the versions of the firmware and the driver.
#include "resources/about.h"
#include "ui/models/adv_properties.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

class CPageAbout : public SheetPage {
public:
    CPageAbout() : SheetPage(IDD_ABOUT_PAGE, help_id::kAbout) {}

    void SetProperties(const ZyvScsiAboutInfo* about) { m_pAbout = about; }

private:
    void OnInitDialog() override { Item(IDC_ABOUT_TEXT).SetText(m_pAbout->m_strAboutText); }
    void SaveToProperties() override {}

    const ZyvScsiAboutInfo* m_pAbout = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindAboutPage(const PageContext& context) {
    return MakePage<CPageAbout>(context.properties.GetAboutInfo());
}

}  // namespace zyv
