// The "Toggle Color Mode" page: a patch sheet switches between the colour mode and black and white.
#include "resources/image_pages.h"
#include "ui/controls/control_texts.h"
#include "ui/models/adv_properties.h"
#include "ui/notation/page_values.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

using window::Event;

struct DpiEntry {
    std::int32_t flag;
    int dpi;
};

// Sorted by resolution and not by flag, since the list is filled in this order: 500 dpi has the
// flag 0x2000 but stands before 600 with 0x0080. A mask of 0x0028 offers 200 and 300 dpi.
constexpr DpiEntry kDpiEntries[] = {
    {0x0002, 100}, {0x0004, 150}, {0x0008, 200}, {0x0010, 240},
    {0x0020, 300}, {0x0040, 400}, {0x2000, 500}, {0x0080, 600},
};

struct ModeLine {
    std::int32_t colorFormat;
    int stringId;
};

constexpr ModeLine kModeLines[] = {
    {output_color_format::kColor, IDS_MODE_COLOR},
    {output_color_format::kGrayscale, IDS_MODE_GRAYSCALE},
    {output_color_format::kBitonal, IDS_MODE_BLACK_AND_WHITE},
};

constexpr int kHighestStoredGamma = 255;
constexpr int kHighestShownGamma = 100;

class cTogglePatch : public SheetPage {
public:
    cTogglePatch() : SheetPage(IDD_TOGGLE_PATCH_PAGE, help_id::kTogglePatch) {
        On(Event::Clicked, IDC_TOGGLE_ENABLE,
           [this] { EnableTogglePatchControls(IsChecked(IDC_TOGGLE_ENABLE)); });
        On(Event::Clicked, IDC_TOGGLE_COLOR_DETECTION, [this] { UpdateDpiEnable(); });
    }

    // MakePage calls this after the constructor, so the Kodak help topic replaces the default one
    // before the page is shown.
    void SetProperties(TogglePatchProperties* model, ScannerFamily family) {
        m_pModel = model;
        if (IsKodakV(family)) m_nHelpId = help_id::kKodakTogglePatch;
    }

    // Reads the model, so it may be asked only after SetProperties.
    bool IsOffered() const override { return m_pModel->TogglePatchCapable(); }

private:
    void OnInitDialog() override {
        ShowBitonalSettings();
        ShowSides();
        ShowOptions();
        // Must follow ShowOptions: the resolution list is enabled by the ticks in the check boxes,
        // and those are set there.
        EnableTogglePatchControls(m_pModel->TogglePatchEnable());
        for (const DpiEntry& entry : kDpiEntries) {
            if (m_pModel->BitonalResolutions() & entry.flag)
                m_cbDpi.Add(std::to_string(entry.dpi), entry.dpi);
        }
        // The list holds just the supported resolutions by now; selecting before it is filled
        // would find no entry.
        m_cbDpi.SelectData(m_pModel->BitonalDpi());
        for (const ModeLine& line : kModeLines) {
            if (line.colorFormat == m_pModel->OutputColorFormat())
                Item(IDC_TOGGLE_CURRENT_MODE).SetText(LoadText(line.stringId));
        }
    }

    // These are set elsewhere in the host, and only shown here.
    void ShowBitonalSettings() const {
        // The stored gamma runs from 0 to 255 and is shown from -100 to 100, so 0 appears as -100
        // and 255 as 100.
        const std::int32_t gamma = RescaleRange(m_pModel->BitonalGamma(), 0, kHighestStoredGamma,
                                                -kHighestShownGamma, kHighestShownGamma);
        Item(IDC_TOGGLE_BRIGHTNESS).SetText(std::to_string(ThresholdPercent(m_pModel->GlobalThreshold())));
        Item(IDC_TOGGLE_CONTRAST).SetText(std::to_string(ThresholdPercent(m_pModel->EdgeThreshold())));
        Item(IDC_TOGGLE_GAMMA).SetText(std::to_string(gamma));
        SetCheck(IDC_TOGGLE_AUTO_BRIGHTNESS, m_pModel->BitonalAutoBrightness());
        Item(IDC_TOGGLE_AUTO_BRIGHTNESS).Enable(false);
        HideItems({IDC_TOGGLE_COLOR_BRIGHTNESS, IDC_TOGGLE_COLOR_CONTRAST, IDC_TOGGLE_COLOR_GAMMA,
                   IDC_TOGGLE_COLOR_AUTO_BRIGHTNESS});
    }

    // Without the choice between the sides the whole group disappears, and SaveToProperties leaves
    // BothSides alone.
    void ShowSides() const {
        EnableItems({IDC_TOGGLE_INDEPENDENT, IDC_TOGGLE_BOTH_SIDES}, m_pModel->IndependentlyCapable());
        if (m_pModel->IndependentlyCapable()) {
            SetCheck(m_pModel->BothSides() ? IDC_TOGGLE_BOTH_SIDES : IDC_TOGGLE_INDEPENDENT);
        } else {
            HideItems({IDC_TOGGLE_SIDES_GROUP, IDC_TOGGLE_INDEPENDENT, IDC_TOGGLE_BOTH_SIDES});
        }
    }

    void ShowOptions() const {
        SetCheck(IDC_TOGGLE_ENABLE, m_pModel->TogglePatchEnable());
        SetCheck(IDC_TOGGLE_START_BITONAL, m_pModel->StartBitonal());
        // With a host product present the box is shown unticked whatever the model says, and
        // EnableTogglePatchControls keeps it disabled. SaveToProperties reads the box, so
        // DeletePatchImages is then stored as false.
        SetCheck(IDC_TOGGLE_DELETE, !m_pModel->HostProductPresent() && m_pModel->DeletePatchImages());
        SetCheck(IDC_TOGGLE_TONE, m_pModel->AlarmCapable() && m_pModel->Alarm());

        const bool detectsColor = m_pModel->DualWindowAcdCapable();
        // The hidden box is unticked too, because UpdateDpiEnable reads it even on scanners
        // without the detection.
        SetCheck(IDC_TOGGLE_COLOR_DETECTION, detectsColor && m_pModel->DualWindowAcdEnable());
        Item(IDC_TOGGLE_COLOR_DETECTION).Enable(detectsColor);
        Item(IDC_TOGGLE_COLOR_DETECTION).Show(detectsColor);
    }

    // Changes no tick, so switching the function off and on again keeps the user's choices.
    void EnableTogglePatchControls(bool enable) const {
        Item(IDC_TOGGLE_START_BITONAL).Enable(enable);
        Item(IDC_TOGGLE_DELETE).Enable(enable && !m_pModel->HostProductPresent());
        Item(IDC_TOGGLE_TONE).Enable(enable && m_pModel->AlarmCapable());
        UpdateDpiEnable();
    }

    // The bitonal resolution matters to both functions, so either tick is enough. It looks at the
    // controls and not at the model, since the page writes to the model only on OK.
    void UpdateDpiEnable() const {
        m_cbDpi.Enable(IsChecked(IDC_TOGGLE_ENABLE) || IsChecked(IDC_TOGGLE_COLOR_DETECTION));
    }

    void SaveToProperties() override {
        // Without a selection the model keeps its resolution, for example when it was none of
        // those offered.
        if (const auto dpi = m_cbDpi.SelectedData()) m_pModel->BitonalDpi() = *dpi;
        m_pModel->TogglePatchEnable() = IsChecked(IDC_TOGGLE_ENABLE);
        if (m_pModel->IndependentlyCapable()) m_pModel->BothSides() = IsChecked(IDC_TOGGLE_BOTH_SIDES);
        m_pModel->StartBitonal() = IsChecked(IDC_TOGGLE_START_BITONAL);
        m_pModel->DeletePatchImages() = IsChecked(IDC_TOGGLE_DELETE);
        m_pModel->Alarm() = IsChecked(IDC_TOGGLE_TONE);
        if (m_pModel->DualWindowAcdCapable())
            m_pModel->DualWindowAcdEnable() = IsChecked(IDC_TOGGLE_COLOR_DETECTION);
    }

    window::ComboBox m_cbDpi{*this, IDC_TOGGLE_DPI};
    TogglePatchProperties* m_pModel = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindTogglePatchPage(const PageContext& context) {
    return MakePage<cTogglePatch>(context.properties.GetTogglePatch(), context.properties.m_nScannerFamily);
}

}  // namespace zyv
