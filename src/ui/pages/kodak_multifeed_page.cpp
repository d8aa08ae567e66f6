// The "Multifeed" page of the Kodak i5200V and i5600V: an action, five sensors, and detection by length.
#include <algorithm>

#include "resources/multifeed_pages.h"
#include "ui/controls/control_texts.h"
#include "ui/controls/filtered_edit_box.h"
#include "ui/models/adv_properties.h"
#include "ui/notation/page_values.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

using window::Event;
using Model = MultifeedProperties;

struct Sensor {
    int box;
    int ignoreBox;
    bool& (Model::*enable)();
    std::int32_t& (Model::*zoneTop)();
    std::int32_t& (Model::*zoneLength)();
};

constexpr Sensor kSensors[] = {
    {IDC_KODAK_MF_LEFTMOST, IDC_KODAK_MF_IGNORE_LEFTMOST, &Model::LeftmostSensorEnable2,
     &Model::LeftmostZoneTop, &Model::LeftmostZoneLength},
    {IDC_KODAK_MF_LEFT, IDC_KODAK_MF_IGNORE_LEFT, &Model::LeftSensorEnable2, &Model::LeftZoneTop,
     &Model::LeftZoneLength},
    {IDC_KODAK_MF_CENTER, IDC_KODAK_MF_IGNORE_CENTER, &Model::CenterSensorEnable2, &Model::CenterZoneTop,
     &Model::CenterZoneLength},
    {IDC_KODAK_MF_RIGHT, IDC_KODAK_MF_IGNORE_RIGHT, &Model::RightSensorEnable2, &Model::RightZoneTop,
     &Model::RightZoneLength},
    {IDC_KODAK_MF_RIGHTMOST, IDC_KODAK_MF_IGNORE_RIGHTMOST, &Model::RightmostSensorEnable2,
     &Model::RightmostZoneTop, &Model::RightmostZoneLength},
};

constexpr ComboEntry kActions[] = {
    {IDS_ACTION_PAUSE_AND_GENERATE, multifeed_action::kPauseAndGenerate},
    {IDS_ACTION_PAUSE_AND_HOLD, multifeed_action::kPauseAndHold},
    {IDS_ACTION_STOP_AND_HOLD, multifeed_action::kStop},
    {IDS_ACTION_STOP_AND_EJECT, multifeed_action::kStopAndEject},
    {IDS_ACTION_BEEP_AND_CONTINUE, multifeed_action::kNotify},
};

constexpr int kHighSensitivity = 0;
constexpr int kMediumSensitivity = 2;
constexpr int kLowSensitivity = 3;

// An overlap of 0.5 to 24 inches; 1 to 7 inches can be ignored.
constexpr std::int32_t kLengthMin = 600;
constexpr std::int32_t kLengthMax = 28800;
constexpr std::int32_t kIgnoreMin = 1200;
constexpr std::int32_t kIgnoreMax = 8400;

std::int32_t Commit(filteredEditBox& edit) {
    const std::int32_t length = edit.ParseValue();
    if (edit.GetRangeResult() != RangeResult::Within) {
        edit.Beep();
        edit.FormatValue();
    }
    return length;
}

// The page has one length for all the sensors: that of the first which has any.
std::int32_t CommonIgnoreLength(Model& model) {
    for (const Sensor& sensor : kSensors) {
        if (const std::int32_t length = (model.*sensor.zoneLength)(); length > 0) return length;
    }
    return kIgnoreMin;
}

class cKodakMultifeed : public SheetPage {
public:
    cKodakMultifeed() : SheetPage(IDD_KODAK_MULTIFEED_PAGE, help_id::kKodakMultifeed) {
        On(Event::Clicked, IDC_KODAK_MF_ACTION_ENABLE, [this] { OnActionEnable(); });
        for (const Sensor& sensor : kSensors) {
            On(Event::Clicked, sensor.box, [this] { OnSensorCheck(); });
            On(Event::Clicked, sensor.ignoreBox, [this] { UpdateIgnoreLengthControls(); });
        }
        On(Event::Clicked, IDC_KODAK_MF_BY_LENGTH, [this] { OnLengthEnable(); });
        On(Event::Clicked, IDC_KODAK_MF_INCHES, [this] { ShowLengthsIn(length_unit::kInches); });
        On(Event::Clicked, IDC_KODAK_MF_MM, [this] { ShowLengthsIn(length_unit::kMillimetres); });
        On(Event::FocusLost, IDC_KODAK_MF_OVERLAP, [this] { OnKillFocusLength(); });
        On(Event::FocusLost, IDC_KODAK_MF_UP_TO, [this] { OnKillFocusIgnoreLength(); });
    }

    void SetProperties(Model* model) {
        m_pModel = model;
        m_nAction = model->Action();
        m_nUnits = model->Units();
        m_nLength = model->Length();
        m_nIgnoreLength = CommonIgnoreLength(*model);
    }

private:
    void OnInitDialog() override {
        InitEdit(m_edLength, m_nLength, kLengthMin, kLengthMax);
        InitEdit(m_edIgnoreLength, m_nIgnoreLength, kIgnoreMin, kIgnoreMax);
        SetCheck(m_nUnits == length_unit::kInches ? IDC_KODAK_MF_INCHES : IDC_KODAK_MF_MM);
        ShowLengthsIn(m_nUnits);

        for (const Sensor& sensor : kSensors) {
            const bool on = (m_pModel->*sensor.enable)();
            SetCheck(sensor.box, on);
            SetCheck(sensor.ignoreBox, on && (m_pModel->*sensor.zoneLength)() != 0);
        }
        SetCheck(m_pModel->Sensitivity() == kMediumSensitivity ? IDC_KODAK_MF_MEDIUM
                 : m_pModel->Sensitivity() == kLowSensitivity  ? IDC_KODAK_MF_LOW
                                                               : IDC_KODAK_MF_HIGH);
        SetCheck(IDC_KODAK_MF_BY_LENGTH, m_pModel->LengthEnable());

        SetAction(m_nAction);
        // Also on a page that is switched off.
        UpdateIgnoreChecks(true);
        UpdateIgnoreLengthControls();
    }

    void InitEdit(filteredEditBox& edit, std::int32_t length, std::int32_t minimum,
                  std::int32_t maximum) const {
        edit.AttachWithUnits(m_nUnits);
        edit.SetRange(minimum, maximum, m_nUnits);
        edit.SetValue(length);
    }

    void ShowLengthsIn(int unit) {
        m_nUnits = unit;
        for (filteredEditBox* edit : {&m_edLength, &m_edIgnoreLength}) {
            edit->SetUnits(unit);
            edit->FormatValue();
        }
        const bool millimetres = unit == length_unit::kMillimetres;
        Item(IDC_KODAK_MF_OVERLAP_RANGE).SetText(FormatLengthRange(kLengthMin, kLengthMax, millimetres));
        Item(IDC_KODAK_MF_UP_TO_RANGE).SetText(FormatLengthRange(kIgnoreMin, kIgnoreMax, millimetres));
    }

    void OnKillFocusLength() { m_nLength = Commit(m_edLength); }
    void OnKillFocusIgnoreLength() { m_nIgnoreLength = Commit(m_edIgnoreLength); }

    void OnEnterKey() override {
        OnKillFocusLength();
        OnKillFocusIgnoreLength();
    }

    void OnActionEnable() {
        const bool on = IsChecked(IDC_KODAK_MF_ACTION_ENABLE);
        if (on && !HasDetector()) {
            for (const int box : {IDC_KODAK_MF_LEFT, IDC_KODAK_MF_CENTER, IDC_KODAK_MF_RIGHT}) SetCheck(box);
        }
        SetAction(on ? multifeed_action::kPauseAndGenerate : multifeed_action::kNone);
    }

    void OnSensorCheck() {
        UpdateIgnoreChecks(true);
        RecountDetectors();
    }

    void OnLengthEnable() {
        UpdateLengthControls(true);
        RecountDetectors();
    }

    bool HasDetector() const {
        return IsChecked(IDC_KODAK_MF_BY_LENGTH) ||
               std::ranges::any_of(kSensors, [this](const Sensor& sensor) { return IsChecked(sensor.box); });
    }

    void RecountDetectors() {
        if (HasDetector()) return;
        SetAction(multifeed_action::kNone);
        // The box that had the focus is disabled now, which would leave the keyboard dead.
        Item(IDC_KODAK_MF_ACTION_ENABLE).SetFocus();
    }

    // No action switches the whole page off.
    void SetAction(int action) {
        m_nAction = action;
        const bool on = action != multifeed_action::kNone;
        SetCheck(IDC_KODAK_MF_ACTION_ENABLE, on);
        if (on) FillComboFromTable(m_cbAction, kActions, action);
        m_cbAction.Enable(on);
        UpdateAllControls(on);
    }

    void UpdateAllControls(bool on) const {
        UpdateLengthControls(on);
        EnableItems({IDC_KODAK_MF_UNITS_GROUP, IDC_KODAK_MF_INCHES, IDC_KODAK_MF_MM}, on);
        EnableItems({IDC_KODAK_MF_SENSORS_GROUP, IDC_KODAK_MF_ENABLE_LABEL, IDC_KODAK_MF_IGNORE_LABEL}, on);
        for (const Sensor& sensor : kSensors) Item(sensor.box).Enable(on);
        EnableItems(
            {IDC_KODAK_MF_SENSITIVITY_GROUP, IDC_KODAK_MF_LOW, IDC_KODAK_MF_MEDIUM, IDC_KODAK_MF_HIGH},
            on && m_pModel->SensitivityCapable());
        UpdateIgnoreChecks(on);
        UpdateIgnoreLengthControls(on);
    }

    void UpdateLengthControls(bool on) const {
        const bool offered = on && m_pModel->LengthMultifeedCapable();
        Item(IDC_KODAK_MF_BY_LENGTH_GROUP).Enable(on);
        Item(IDC_KODAK_MF_BY_LENGTH).Enable(offered);
        EnableItems({IDC_KODAK_MF_OVERLAP, IDC_KODAK_MF_OVERLAP_LABEL, IDC_KODAK_MF_OVERLAP_RANGE},
                    offered && IsChecked(IDC_KODAK_MF_BY_LENGTH));
    }

    void UpdateIgnoreChecks(bool on) const {
        for (const Sensor& sensor : kSensors) Item(sensor.ignoreBox).Enable(on && IsChecked(sensor.box));
    }

    bool IsIgnoreActive(const Sensor& sensor) const {
        return IsChecked(sensor.box) && IsChecked(sensor.ignoreBox);
    }

    void UpdateIgnoreLengthControls(bool on = true) const {
        const bool active =
            std::ranges::any_of(kSensors, [this](const Sensor& sensor) { return IsIgnoreActive(sensor); });
        EnableItems({IDC_KODAK_MF_UP_TO, IDC_KODAK_MF_UP_TO_LABEL, IDC_KODAK_MF_UP_TO_RANGE}, on && active);
    }

    void SaveToProperties() override {
        const bool on = m_nAction != multifeed_action::kNone;
        m_pModel->Action() = on ? m_cbAction.SelectedData().value_or(m_nAction) : m_nAction;
        m_pModel->UltrasonicEnable() = on;
        m_pModel->Units() = m_nUnits;
        m_pModel->Sensitivity() = IsChecked(IDC_KODAK_MF_MEDIUM) ? kMediumSensitivity
                                  : IsChecked(IDC_KODAK_MF_LOW)  ? kLowSensitivity
                                                                 : kHighSensitivity;
        m_pModel->LengthEnable() = IsChecked(IDC_KODAK_MF_BY_LENGTH);
        m_pModel->Length() = m_nLength;
        for (const Sensor& sensor : kSensors) {
            (m_pModel->*sensor.enable)() = IsChecked(sensor.box);
            (m_pModel->*sensor.zoneTop)() = 0;
            (m_pModel->*sensor.zoneLength)() = IsIgnoreActive(sensor) ? m_nIgnoreLength : 0;
        }
    }

    filteredEditBox m_edLength{*this, IDC_KODAK_MF_OVERLAP};
    filteredEditBox m_edIgnoreLength{*this, IDC_KODAK_MF_UP_TO};
    window::ComboBox m_cbAction{*this, IDC_KODAK_MF_ACTION};
    std::int32_t m_nLength = 0;
    std::int32_t m_nIgnoreLength = 0;
    int m_nUnits = length_unit::kInches;
    int m_nAction = multifeed_action::kNone;
    Model* m_pModel = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindKodakMultifeedPage(const PageContext& context) {
    return MakePage<cKodakMultifeed>(context.properties.GetMultifeed());
}

}  // namespace zyv
