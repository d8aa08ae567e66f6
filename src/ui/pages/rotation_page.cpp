// The "Rotation" page: the angle by which the module turns each side.
#include "resources/image_pages.h"
#include "ui/controls/capability_choice.h"
#include "ui/models/adv_properties.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

// The codes are separate bits and not degrees: 90 degrees is stored as 4, and the larger the angle
// the smaller its code.
constexpr CapabilityChoice::Codes kAngles = {8, 4, 2, 1};  // 0, 90, 180 and 270 degrees

class CPageRotation : public SheetPage {
public:
    CPageRotation() : SheetPage(IDD_ROTATION_PAGE, help_id::kRotation) {}

    // MakePage calls this before the page has a window, so just the pointer is kept; the controls
    // are filled from it in OnInitDialog.
    void SetProperties(DriverLevelRotationProperties* model) { m_pModel = model; }

private:
    void OnInitDialog() override {
        m_frontAngle.Show(m_pModel->FrontAngle(), m_pModel->RotateCapable());
        m_backAngle.Show(m_pModel->BackAngle(), m_pModel->RotateCapable(), m_pModel->DuplexCapable());
    }

    // Apply skips this for a page that was never shown, so both choices have been filled by
    // OnInitDialog before they are read back.
    void SaveToProperties() override {
        m_frontAngle.Read(m_pModel->FrontAngle());
        m_backAngle.Read(m_pModel->BackAngle());
    }

    CapabilityChoice m_frontAngle{*this, IDC_ROTATE_FRONT_GROUP, IDC_ROTATE_FRONT_0, kAngles};
    CapabilityChoice m_backAngle{*this, IDC_ROTATE_BACK_GROUP, IDC_ROTATE_BACK_0, kAngles};
    DriverLevelRotationProperties* m_pModel = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindRotationPage(const PageContext& context) {
    return MakePage<CPageRotation>(context.properties.GetDriverLevelRotation());
}

}  // namespace zyv
