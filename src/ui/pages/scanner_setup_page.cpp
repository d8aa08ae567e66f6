// The "Others" page of a Canon scanner: speed, count verification and image options.
#include <limits>

#include "resources/paper_pages.h"
#include "ui/models/adv_properties.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

using window::Event;
using Model = ScannerSetupProperties;

// Ties a check box to two accessors of the model. They return references, so one pointer serves
// both to read the value and to assign it.
struct Option {
    int box;
    bool& (Model::*capable)();
    bool& (Model::*enable)();
};

// The last two rows share VerifyCountCapable, so on a scanner without it both boxes are disabled
// together and neither is saved.
constexpr Option kOptions[] = {
    {IDC_SETUP_MOIRE, &Model::MoireCapable, &Model::MoireEnable},
    {IDC_SETUP_STAPLE, &Model::StapleCapable, &Model::StapleEnable},
    {IDC_SETUP_BLEEDTHROUGH, &Model::BleedthroughCapable, &Model::BleedthroughEnable},
    {IDC_SETUP_ERROR_RECOVERY, &Model::ErrorRecoveryCapable, &Model::ErrorRecoveryEnable},
    {IDC_SETUP_VERIFY_COUNT, &Model::VerifyCountCapable, &Model::VerifyCountEnable},
    {IDC_SETUP_USE_PAGE_COUNT, &Model::VerifyCountCapable, &Model::PageCountEnable},
};

class CScannerSetup : public SheetPage {
public:
    CScannerSetup() : SheetPage(IDD_SCANNER_SETUP_PAGE, help_id::kCanonOthers) {
        On(Event::Clicked, IDC_SETUP_VERIFY_COUNT, [this] { OnVerifyCount(); });
        On(Event::Clicked, IDC_SETUP_USE_PAGE_COUNT, [this] { UpdatePageCountControls(true); });
    }

    void SetProperties(Model* model) {
        m_pModel = model;
        // Copied before the window exists, so that the data exchange has the model's value to put
        // into the radio buttons.
        m_nSpeed = model->SpeedSelection();
    }

private:
    void DoDataExchange(window::DataExchange& exchange) override {
        exchange.Radio(IDC_SETUP_HIGH_SPEED, m_nSpeed);
    }

    void OnInitDialog() override {
        SheetPage::OnInitDialog();
        EnableItems({IDC_SETUP_HIGH_SPEED, IDC_SETUP_HIGH_QUALITY}, m_pModel->MultipleSpeedsCapable());
        for (const Option& option : kOptions) {
            SetCheck(option.box, (m_pModel->*option.enable)());
            Item(option.box).Enable((m_pModel->*option.capable)());
        }
        // After the loop, because the result depends on the tick that the loop has just put into
        // the page count box.
        UpdatePageCountControls(m_pModel->VerifyCountCapable());
        if (!m_pModel->VerifyCountCapable()) return;

        // The loop enabled this box by capability alone; it also needs verification to be switched
        // on.
        Item(IDC_SETUP_USE_PAGE_COUNT).Enable(m_pModel->VerifyCountEnable());
        m_spinPageCount.SetRange(1, std::numeric_limits<std::uint16_t>::max());
        m_spinPageCount.SetPosition(static_cast<std::uint16_t>(m_pModel->PageCount()));
    }

    void UpdatePageCountControls(bool allowed) const {
        EnableItems({IDC_SETUP_PAGE_COUNT, IDC_SETUP_PAGE_COUNT_SPIN},
                    allowed && IsChecked(IDC_SETUP_USE_PAGE_COUNT));
    }

    // Unticking verification disables the page count box but leaves its tick, so ticking
    // verification again brings the count field back as well.
    void OnVerifyCount() const {
        const bool verify = IsChecked(IDC_SETUP_VERIFY_COUNT);
        Item(IDC_SETUP_USE_PAGE_COUNT).Enable(verify);
        UpdatePageCountControls(verify);
    }

    void SaveToProperties() override {
        // A negative index selects no speed, so the model then keeps the one it has.
        if (m_pModel->MultipleSpeedsCapable() && m_nSpeed >= 0) m_pModel->SpeedSelection() = m_nSpeed;
        for (const Option& option : kOptions) {
            // An option the scanner lacks keeps the value it was loaded with, whatever its
            // disabled box shows.
            if ((m_pModel->*option.capable)()) (m_pModel->*option.enable)() = IsChecked(option.box);
        }
        if (m_pModel->VerifyCountCapable()) m_pModel->PageCount() = m_spinPageCount.Position();
    }

    window::UpDown m_spinPageCount{*this, IDC_SETUP_PAGE_COUNT_SPIN};
    int m_nSpeed = 0;
    Model* m_pModel = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindScannerSetupPage(const PageContext& context) {
    return MakePage<CScannerSetup>(context.properties.GetScannerSetup());
}

}  // namespace zyv
