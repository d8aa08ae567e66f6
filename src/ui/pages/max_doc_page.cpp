// The "Continuous Sheet" page: the greatest length of a document, in whole inches.
#include <algorithm>

#include "resources/paper_pages.h"
#include "ui/controls/control_texts.h"
#include "ui/models/adv_properties.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

constexpr std::int32_t kShortestInches = 40;
constexpr float kCentimetresPerInch = 2.54f;

class cMaxDoc : public SheetPage {
public:
    cMaxDoc() : SheetPage(IDD_MAX_DOC_PAGE, help_id::kContinuousSheet) {
        On(window::Event::Slid, IDC_MAXDOC_SLIDER, [this] { UpdateLengthLabels(); });
    }

    void SetProperties(MaxDocProperties* model) { m_pModel = model; }
    bool IsOffered() const override { return m_pModel->MaxLengthCapable(); }

private:
    void OnInitDialog() override {
        const std::string minimum = std::to_string(kShortestInches);
        const std::string maximum = std::to_string(m_pModel->MaxLength());
        Item(IDC_MAXDOC_MINIMUM).SetText(minimum);
        Item(IDC_MAXDOC_MAXIMUM).SetText(maximum);
        Item(IDC_MAXDOC_RANGE)
            .SetText(FormatText(IDS_CONTINUOUS_SHEET_RANGE, minimum.c_str(), maximum.c_str()));
        m_slider.SetRange(kShortestInches, m_pModel->MaxLength());
        m_slider.SetPosition(m_pModel->CurrentLength());
        UpdateLengthLabels();
    }

    void UpdateLengthLabels() {
        m_nLength = std::min(std::max(m_slider.Position(), kShortestInches), m_pModel->MaxLength());
        Item(IDC_MAXDOC_INCHES).SetText(std::to_string(m_nLength));
        Item(IDC_MAXDOC_CENTIMETRES)
            .SetText(Format("%.2f", static_cast<float>(m_nLength) * kCentimetresPerInch));
    }

    void SaveToProperties() override { m_pModel->CurrentLength() = m_nLength; }

    window::Slider m_slider{*this, IDC_MAXDOC_SLIDER};
    std::int32_t m_nLength = 0;
    MaxDocProperties* m_pModel = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindMaxDocPage(const PageContext& context) {
    return MakePage<cMaxDoc>(context.properties.GetMaxDoc());
}

}  // namespace zyv
