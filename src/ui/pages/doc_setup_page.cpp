// The "Document Setup" page: the kind of paper, and what the scanner makes of its edges and background.
#include <algorithm>
#include <source_location>
#include <utility>

#include "platform/host/assertion.h"
#include "resources/paper_pages.h"
#include "ui/controls/control_texts.h"
#include "ui/controls/ranged_length_edit.h"
#include "ui/models/adv_properties.h"
#include "ui/notation/page_values.h"
#include "ui/pages/sheet_page.h"
#include "ui/saturate.h"

namespace zyv {
namespace {

using window::Event;

constexpr char kUnit[] = "BbhDocSetup";

// What the host's assertion log reads when the size has a unit of neither inches nor millimetres: the
// opening's own refusal, and that of showing or reading the size.
constexpr char kUnknownUnitAtStart[] = "!\"DPI Not supported\"";
constexpr char kUnknownUnit[] = "!\"DPI not supported\"";

constexpr ComboEntry kDocumentTypes[] = {
    {IDS_DOCUMENT_NORMAL, document_type::kNormal},
    {IDS_DOCUMENT_FRAGILE, document_type::kFragile},
    {IDS_DOCUMENT_THICK, document_type::kThick},
    {IDS_DOCUMENT_TRI_FOLD, document_type::kTriFold},
};

// The model keeps the ignore size in tenths of an inch.
constexpr std::int32_t kLengthsPerTenth = 120;

constexpr std::int32_t kDarkCropOn = 0x80;
constexpr std::int32_t kWeakestDarkCrop = 1;
constexpr std::int32_t kStrongestDarkCrop = 5;

std::int32_t LengthOfTenths(std::int64_t tenths) { return Saturate(tenths * kLengthsPerTenth); }

class CBbhDocSetup : public SheetPage {
public:
    CBbhDocSetup() : SheetPage(IDD_DOC_SETUP_PAGE, help_id::kDocumentSetup) {
        On(Event::DroppedDown, IDC_DOC_TYPES, [this] { OnDocumentTypesDropDown(); });
        On(Event::Clicked, IDC_DOC_RAGGED_ENABLE, [this] { EnableSizeControls(); });
        On(Event::Clicked, IDC_DOC_INCHES, [this] { ShowSizeIn(length_unit::kInches); });
        On(Event::Clicked, IDC_DOC_MM, [this] { ShowSizeIn(length_unit::kMillimetres); });
        On(Event::FocusLost, IDC_DOC_SIZE, [this] { OnKillFocusSize(); });
        On(Event::Clicked, IDC_DOC_CROP_ENABLE, [this] { EnableDarkCropControls(); });
        On(Event::Slid, IDC_DOC_CROP_SLIDER, [this] { ShowDarkCropLevel(m_slider.Position()); });
    }

    void SetProperties(BbhDocSetupProperties* model) {
        m_pModel = model;
        m_bVeryLongDocument = model->VeryLongDocEnable();
        m_bLargeSkew = model->HighSkewEnable();
        m_bIgnoreRaggedEdges = model->RaggedEdgeEnable();
        m_negative = DecodeNegativeImage(model->NegativeImageEnable());
        m_nUnits = model->RaggedEdgeUnits();
        m_edSize.SetLength(LengthOfTenths(model->RaggedEdgeSize()), LengthOfTenths(model->RaggedEdgeMin()),
                           LengthOfTenths(model->RaggedEdgeMax()));
    }

    bool Validate() override { return !(IsChecked(IDC_DOC_VERY_LONG) && ConfirmVeryLongDocument()); }

private:
    void DoDataExchange(window::DataExchange& exchange) override {
        exchange.Check(IDC_DOC_VERY_LONG, m_bVeryLongDocument);
        exchange.Check(IDC_DOC_LARGE_SKEW, m_bLargeSkew);
        exchange.Check(IDC_DOC_RAGGED_ENABLE, m_bIgnoreRaggedEdges);
        exchange.Check(IDC_DOC_NEGATIVE_FRONT, m_negative.front);
        exchange.Check(IDC_DOC_NEGATIVE_BACK, m_negative.back);
    }

    void OnInitDialog() override {
        SheetPage::OnInitDialog();
        Item(IDC_DOC_LARGE_SKEW).Enable(m_pModel->HighSkewCapable());
        Item(IDC_DOC_NEGATIVE_FRONT).Enable(m_pModel->NegativeImageCapable());
        Item(IDC_DOC_RAGGED_ENABLE).Enable(m_pModel->RaggedEdgeCapable());
        EnableSizeControls();

        FillComboFromTable(m_cbTypes, kDocumentTypes, m_pModel->SpeedSelection());
        m_cbTypes.SetItemHeight(kDocumentListItemHeight);

        if (HasKnownUnit()) {
            SetCheck(m_nUnits == length_unit::kInches ? IDC_DOC_INCHES : IDC_DOC_MM);
            ShowSizeIn(m_nUnits);
        } else {
            // The size cannot be shown, nor a unit button checked.
            ReportUnknownUnit(kUnknownUnit);
            ReportUnknownUnit(kUnknownUnitAtStart);
        }
        InitDarkCrop();
    }

    void OnDocumentTypesDropDown() const {
        m_cbTypes.SetItemHeight(kDocumentListItemHeight);
        m_cbTypes.Select(m_cbTypes.Selection());
    }

    bool HasKnownUnit() const {
        return m_nUnits == length_unit::kInches || m_nUnits == length_unit::kMillimetres;
    }

    static void ReportUnknownUnit(const char* condition,
                                  std::source_location where = std::source_location::current()) {
        host::Verify(false, kUnit, condition, where);
    }

    void EnableSizeControls() const {
        EnableItems({IDC_DOC_SIZE, IDC_DOC_INCHES, IDC_DOC_MM, IDC_DOC_RAGGED_GROUP, IDC_DOC_SIZE_LABEL,
                     IDC_DOC_SIZE_RANGE},
                    IsChecked(IDC_DOC_RAGGED_ENABLE));
    }

    void ShowSizeIn(int unit) {
        m_nUnits = unit;
        m_edSize.ShowIn(unit == length_unit::kMillimetres);
    }

    void OnKillFocusSize() {
        if (!HasKnownUnit()) {
            // The text can be read in no unit, nor the size shown in one: the size stays as it was.
            ReportUnknownUnit(kUnknownUnit);
            ReportUnknownUnit(kUnknownUnit);
            m_edSize.SetText("");
            return;
        }
        // Whole millimetres are shown short, and reading them back would take a tenth off the size.
        m_edSize.Accept(m_edSize.IsEdited() ? m_edSize.TypedLength() : m_edSize.Length());
    }

    void OnEnterKey() override { OnKillFocusSize(); }

    void InitDarkCrop() {
        const bool capable = m_pModel->DarkBackgroundCropCapable();
        const std::int32_t stored = m_pModel->DarkBackgroundCrop();
        Item(IDC_DOC_CROP_ENABLE).Enable(capable);
        SetCheck(IDC_DOC_CROP_ENABLE, capable && (stored & kDarkCropOn));
        EnableDarkCropControls();
        m_slider.SetRange(kWeakestDarkCrop, kStrongestDarkCrop);
        if (capable) {
            ShowDarkCropLevel(std::min(stored & ~kDarkCropOn, kStrongestDarkCrop));
            m_slider.SetPosition(m_nDarkCropLevel);
        } else {
            Item(IDC_DOC_CROP_LEVEL).SetText(" ");
        }
    }

    void EnableDarkCropControls() const {
        EnableItems({IDC_DOC_CROP_SLIDER, IDC_DOC_CROP_LEVEL}, IsChecked(IDC_DOC_CROP_ENABLE));
    }

    void ShowDarkCropLevel(std::int32_t level) {
        m_nDarkCropLevel = level;
        Item(IDC_DOC_CROP_LEVEL).SetText(std::to_string(level));
    }

    // True when the user chose Cancel. Asks once only, whatever the answer.
    bool ConfirmVeryLongDocument() {
        if (std::exchange(m_bConfirmationAsked, true)) return false;
        return !Confirm(LoadText(IDS_VERY_LONG_DOCUMENT), LoadText(IDS_VERY_LONG_DOCUMENT_CAPTION),
                        window::Icon::Information);
    }

    bool OnKillActive() override { return (!IsVisible() || Validate()) && SheetPage::OnKillActive(); }

    void SaveToProperties() override {
        if (const auto type = m_cbTypes.SelectedData()) m_pModel->SpeedSelection() = *type;
        m_pModel->VeryLongDocEnable() = m_bVeryLongDocument;
        m_pModel->HighSkewEnable() = m_bLargeSkew;
        m_pModel->NegativeImageEnable() = EncodeNegativeImage(m_negative);
        m_pModel->RaggedEdgeEnable() = m_bIgnoreRaggedEdges;
        m_pModel->RaggedEdgeUnits() =
            IsChecked(IDC_DOC_INCHES) ? length_unit::kInches : length_unit::kMillimetres;
        m_pModel->RaggedEdgeSize() = m_edSize.Length() / kLengthsPerTenth;
        if (m_pModel->DarkBackgroundCropCapable()) {
            m_pModel->DarkBackgroundCrop() =
                m_nDarkCropLevel | (IsChecked(IDC_DOC_CROP_ENABLE) ? kDarkCropOn : 0);
        }
    }

    window::ComboBox m_cbTypes{*this, IDC_DOC_TYPES};
    RangedLengthEdit m_edSize{*this, IDC_DOC_SIZE, IDC_DOC_SIZE_RANGE};
    window::Slider m_slider{*this, IDC_DOC_CROP_SLIDER};
    bool m_bVeryLongDocument = false;
    bool m_bLargeSkew = false;
    bool m_bIgnoreRaggedEdges = false;
    NegativeSides m_negative;
    int m_nUnits = length_unit::kInches;
    std::int32_t m_nDarkCropLevel = 0;
    bool m_bConfirmationAsked = false;
    BbhDocSetupProperties* m_pModel = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindDocSetupPage(const PageContext& context) {
    return MakePage<CBbhDocSetup>(context.properties.GetBbhDocSetup());
}

}  // namespace zyv
