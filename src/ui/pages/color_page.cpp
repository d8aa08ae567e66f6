// The "Color" page: the dropout colour of each side, and JPEG compression.
#include "platform/host/setting_values.h"
#include "resources/image_pages.h"
#include "ui/controls/capability_choice.h"
#include "ui/controls/control_texts.h"
#include "ui/models/adv_properties.h"
#include "ui/notation/page_values.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

using window::Event;

constexpr CapabilityChoice::Codes kDropoutColors = {0, 0x80, 0x40, 0x20};  // none, red, green, blue

constexpr ComboEntry kYuvSamplings[] = {
    {IDS_YUV_444, yuv_sampling::k444}, {IDS_YUV_422, yuv_sampling::k422}, {IDS_YUV_411, yuv_sampling::k411}};

class CPageColor : public SheetPage {
public:
    CPageColor() : SheetPage(IDD_COLOR_PAGE, help_id::kColor) {
        On(Event::Clicked, IDC_COLOR_JPEG_ENABLE,
           [this] { EnableQualityControls(IsChecked(IDC_COLOR_JPEG_ENABLE)); });
        On(Event::Clicked, {IDC_COLOR_GOOD, IDC_COLOR_BETTER, IDC_COLOR_BEST, IDC_COLOR_CUSTOM},
           [this] { EnableCustomQualityControls(true); });
        On(Event::FocusLost, IDC_COLOR_VALUE, [this] { ValidateCustomQuality(); });
    }

    void SetProperties(ColorProperties* model) {
        m_pModel = model;
        m_bJpegEnabled = model->JpegEnable() == kJpegOn;
        m_nQualityRank = model->JpegQualityRank();
    }

private:
    void DoDataExchange(window::DataExchange& exchange) override {
        exchange.Check(IDC_COLOR_JPEG_ENABLE, m_bJpegEnabled);
        exchange.Radio(IDC_COLOR_GOOD, m_nQualityRank);
    }

    void OnInitDialog() override {
        SheetPage::OnInitDialog();
        m_frontDropout.Show(m_pModel->FrontDropoutColor(), m_pModel->DropoutCapable());
        m_backDropout.Show(m_pModel->BackDropoutColor(), m_pModel->DropoutCapable(),
                           m_pModel->DuplexCapable());

        const bool jpegCapable = m_pModel->JpegCapable() != 0;
        EnableItems({IDC_COLOR_JPEG_GROUP, IDC_COLOR_JPEG_ENABLE}, jpegCapable);
        EnableQualityControls(jpegCapable && m_pModel->JpegEnable() != 0);
        FillYuvList();
        m_spinQuality.SetRange(kLowestJpegQuality, kHighestJpegQuality);
        m_spinQuality.SetPosition(m_pModel->JpegQualityValue());
    }

    void FillYuvList() const {
        for (const ComboEntry& sampling : kYuvSamplings) {
            if (m_pModel->JpegYuvCapable() & sampling.value)
                m_cbYuv.Add(LoadText(sampling.stringId), sampling.value);
        }
        if (m_cbYuv.Count() == 1) {
            m_cbYuv.Select(0);
        } else {
            m_cbYuv.SelectData(m_pModel->JpegYuvValue());
        }
    }

    void EnableQualityControls(bool enable) const {
        EnableItems(
            {IDC_COLOR_QUALITY_LABEL, IDC_COLOR_GOOD, IDC_COLOR_BETTER, IDC_COLOR_BEST, IDC_COLOR_CUSTOM},
            enable);
        EnableCustomQualityControls(enable);
    }

    void EnableCustomQualityControls(bool enable) const {
        EnableItems({IDC_COLOR_YUV_LABEL, IDC_COLOR_YUV_NOTE, IDC_COLOR_YUV, IDC_COLOR_VALUE_LABEL,
                     IDC_COLOR_VALUE, IDC_COLOR_VALUE_SPIN, IDC_COLOR_PERCENT},
                    enable && IsChecked(IDC_COLOR_CUSTOM));
    }

    void ValidateCustomQuality() const {
        const std::int32_t typed = ParseWhole(Item(IDC_COLOR_VALUE).Text());
        const int corrected = CorrectJpegQuality(typed);
        if (corrected == typed) return;
        Tell(LoadText(IDS_JPEG_QUALITY_RANGE), LoadText(IDS_INVALID_INPUT), window::Icon::Stop);
        Item(IDC_COLOR_VALUE).SetText(std::to_string(corrected));
    }

    // The edit is checked as it loses the focus, which Enter would only do once the sheet has gone.
    void OnEnterKey() override {
        if (Item(IDC_COLOR_VALUE).HasFocus()) ValidateCustomQuality();
    }

    void SaveToProperties() override {
        if (m_pModel->DropoutCapable() != 0) {
            m_frontDropout.Read(m_pModel->FrontDropoutColor());
            if (m_pModel->DuplexCapable()) m_backDropout.Read(m_pModel->BackDropoutColor());
        }
        if (!(m_pModel->JpegCapable() & kJpegOn)) return;
        m_pModel->JpegEnable() = m_bJpegEnabled ? kJpegOn : kJpegOff;
        if (m_nQualityRank >= 0) m_pModel->JpegQualityRank() = m_nQualityRank;
        if (const auto sampling = m_cbYuv.SelectedData()) m_pModel->JpegYuvValue() = *sampling;
        m_pModel->JpegQualityValue() = m_spinQuality.Position();
    }

    CapabilityChoice m_frontDropout{*this, IDC_COLOR_FRONT_GROUP, IDC_COLOR_FRONT_NONE, kDropoutColors};
    CapabilityChoice m_backDropout{*this, IDC_COLOR_BACK_GROUP, IDC_COLOR_BACK_NONE, kDropoutColors};
    window::UpDown m_spinQuality{*this, IDC_COLOR_VALUE_SPIN};
    window::ComboBox m_cbYuv{*this, IDC_COLOR_YUV};
    bool m_bJpegEnabled = false;
    int m_nQualityRank = -1;
    ColorProperties* m_pModel = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindColorPage(const PageContext& context) {
    return MakePage<CPageColor>(context.properties.GetColor());
}

}  // namespace zyv
