// The "General" page: hopper, time-outs and paper handling of the document feeder.
#include "resources/paper_pages.h"
#include "ui/controls/control_texts.h"
#include "ui/controls/filtered_edit_box.h"
#include "ui/models/adv_properties.h"
#include "ui/notation/page_values.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

struct Count {
    int edit;
    int group;
    int label;
    int maximumLabel;
    std::int32_t minimum;
    std::int32_t& (ADFProperties::*maximum)();
    std::int32_t& (ADFProperties::*value)();
};

constexpr Count kHopperSheets = {IDC_ADF_HOPPER,
                                 IDC_ADF_HOPPER_GROUP,
                                 IDC_ADF_HOPPER_LABEL,
                                 IDC_ADF_HOPPER_MAXIMUM,
                                 25,
                                 &ADFProperties::ElevatorMaxCapable,
                                 &ADFProperties::ElevatorHeight};
constexpr Count kTimeoutSeconds = {IDC_ADF_TIMEOUT,
                                   IDC_ADF_TIMEOUT_GROUP,
                                   IDC_ADF_TIMEOUT_LABEL,
                                   IDC_ADF_TIMEOUT_MAXIMUM,
                                   0,
                                   &ADFProperties::TimeoutCapable,
                                   &ADFProperties::Timeout};
constexpr Count kSleepMinutes = {IDC_ADF_SLEEP,
                                 IDC_ADF_SLEEP_GROUP,
                                 IDC_ADF_SLEEP_LABEL,
                                 IDC_ADF_SLEEP_MAXIMUM,
                                 5,
                                 &ADFProperties::SleepTimeoutMax,
                                 &ADFProperties::SleepTimeout};

constexpr ComboEntry kHandlingModes[] = {
    {IDS_DOCUMENT_NORMAL, document_type::kNormal},
    {IDS_DOCUMENT_IMPROVED_STACKING, document_type::kImprovedStacking},
    {IDS_DOCUMENT_BEST_STACKING, document_type::kBestStacking},
    {IDS_DOCUMENT_FRAGILE, document_type::kFragile},
    {IDS_DOCUMENT_THICK, document_type::kThick},
    {IDS_DOCUMENT_THIN, document_type::kThin},
};

class cAutoDocFeed : public SheetPage {
public:
    cAutoDocFeed() : SheetPage(IDD_FEEDER_PAGE, help_id::kKodakGeneral) {
        for (Box& box : m_boxes)
            On(window::Event::FocusLost, box.count.edit, [this, &box] { ValidateBox(box); });
    }

    void SetProperties(ADFProperties* model) {
        m_pModel = model;
        for (Box& box : m_boxes) {
            box.edit.SetRange(box.count.minimum, Maximum(box), box_unit::kCount);
            box.edit.SetValue((model->*box.count.value)());
        }
    }

    bool IsOffered() const override { return m_pModel->HasSettings(); }

private:
    struct Box {
        Box(SheetPage& page, const Count& row) : count(row), edit(page, row.edit) {}

        const Count& count;
        filteredEditBox edit;
    };

    std::int32_t Maximum(const Box& box) const { return (m_pModel->*box.count.maximum)(); }

    void OnInitDialog() override {
        for (Box& box : m_boxes) {
            box.edit.Attach();
            box.edit.FormatValue();
            Item(box.count.maximumLabel)
                .SetText(FormatText(IDS_MAXIMUM, std::to_string(Maximum(box)).c_str()));
            if (Maximum(box) == 0) DisableGroup(box.count);
        }
        if (!m_pModel->SleepModeCapable()) DisableGroup(kSleepMinutes);

        SetCheck(IDC_ADF_RESOLVE, m_pModel->RecoverAtScanner());
        Item(IDC_ADF_RESOLVE).Enable(m_pModel->ErrorRecoveryCapable());

        FillComboFromTable(m_cbHandling, kHandlingModes, m_pModel->SpeedSelection());
        if (m_pModel->MultipleSpeedsCapable()) {
            m_cbHandling.SetItemHeight(kDocumentListItemHeight);
        } else {
            EnableItems({IDC_ADF_HANDLING, IDC_ADF_HANDLING_GROUP}, false);
        }
    }

    void DisableGroup(const Count& count) const {
        EnableItems({count.edit, count.group, count.label, count.maximumLabel}, false);
    }

    void ValidateBox(Box& box) const {
        box.edit.ParseValue();
        if (box.edit.GetRangeResult() == RangeResult::Within || Maximum(box) <= 0) return;
        box.edit.Beep();
        box.edit.FormatValue();
    }

    void SaveToProperties() override {
        if (const auto mode = m_cbHandling.SelectedData()) m_pModel->SpeedSelection() = *mode;
        for (Box& box : m_boxes) (m_pModel->*box.count.value)() = box.edit.ParseValue();
        if (m_pModel->ErrorRecoveryCapable()) m_pModel->RecoverAtScanner() = IsChecked(IDC_ADF_RESOLVE);
    }

    Box m_boxes[3] = {{*this, kHopperSheets}, {*this, kTimeoutSeconds}, {*this, kSleepMinutes}};
    window::ComboBox m_cbHandling{*this, IDC_ADF_HANDLING};
    ADFProperties* m_pModel = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindFeederPage(const PageContext& context) {
    return MakePage<cAutoDocFeed>(context.properties.GetADF());
}

}  // namespace zyv
