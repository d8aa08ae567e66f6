// The "Advanced Color" page: the camera's colour mode and gamma.
#include "resources/image_pages.h"
#include "ui/models/adv_properties.h"
#include "ui/notation/numbers.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

using window::Event;
using Model = AdvancedColorProperties;

struct CameraMode {
    int button;
    bool& (Model::*capable)();
    bool& (Model::*enable)();
};

constexpr CameraMode kCameraModes[] = {
    {IDC_CAMERA_SRGB, &Model::SrgbCapable, &Model::SrgbEnable},
    {IDC_CAMERA_ICC, &Model::IccCapable, &Model::IccEnable},
    {IDC_CAMERA_GAMMA, &Model::GammaCapable, &Model::GammaEnable},
};

// In tenths.
constexpr int kLowestGamma = 10;
constexpr int kHighestGamma = 25;

std::string FormatGamma(int tenths) { return Format("%.1f", tenths / 10.0); }

class CAdvancedColor : public SheetPage {
public:
    CAdvancedColor() : SheetPage(IDD_ADVANCED_COLOR_PAGE, help_id::kAdvancedColor) {
        On(Event::Clicked, {IDC_CAMERA_SRGB, IDC_CAMERA_ICC, IDC_CAMERA_GAMMA},
           [this] { EnableGammaControls(IsChecked(IDC_CAMERA_GAMMA)); });
        On(Event::Slid, IDC_CAMERA_GAMMA_SLIDER, [this] { ShowGammaValue(); });
    }

    void SetProperties(Model* model) { m_pModel = model; }

private:
    void OnInitDialog() override {
        m_slider.SetRange(kLowestGamma, kHighestGamma);
        m_slider.SetPosition(m_pModel->GammaValue());
        Item(IDC_CAMERA_GAMMA_LOWEST).SetText(FormatGamma(kLowestGamma));
        Item(IDC_CAMERA_GAMMA_HIGHEST).SetText(FormatGamma(kHighestGamma));
        for (const CameraMode& mode : kCameraModes) {
            SetCheck(mode.button, (m_pModel->*mode.enable)());
            Item(mode.button).Enable((m_pModel->*mode.capable)());
        }
        EnableGammaControls(m_pModel->GammaCapable() && m_pModel->GammaEnable());
        ShowGammaValue();
    }

    void EnableGammaControls(bool enable) const {
        EnableItems({IDC_CAMERA_GAMMA_SLIDER, IDC_CAMERA_GAMMA_LOWEST, IDC_CAMERA_GAMMA_HIGHEST,
                     IDC_CAMERA_GAMMA_VALUE, IDC_CAMERA_GAMMA_GROUP},
                    enable);
    }

    void ShowGammaValue() const { Item(IDC_CAMERA_GAMMA_VALUE).SetText(FormatGamma(m_slider.Position())); }

    void SaveToProperties() override {
        for (const CameraMode& mode : kCameraModes) (m_pModel->*mode.enable)() = IsChecked(mode.button);
        m_pModel->GammaValue() = static_cast<std::uint8_t>(m_slider.Position());
    }

    window::Slider m_slider{*this, IDC_CAMERA_GAMMA_SLIDER};
    Model* m_pModel = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindAdvancedColorPage(const PageContext& context) {
    return MakePage<CAdvancedColor>(context.properties.GetAdvancedColor());
}

}  // namespace zyv
