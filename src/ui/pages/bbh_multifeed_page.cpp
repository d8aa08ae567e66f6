// The "Multifeed" page of a B+H scanner: a mode, three sensors, and one size below which they say nothing.
#include <algorithm>

#include "resources/multifeed_pages.h"
#include "ui/controls/ranged_length_edit.h"
#include "ui/models/adv_properties.h"
#include "ui/notation/page_values.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

using window::Event;
using Model = MultifeedProperties;

struct Sensor {
    int box;
    bool& (Model::*enable)();
    std::int32_t& (Model::*minSize)();
    bool& (Model::*minSizeEnable)();
    std::int32_t& (Model::*zoneLength)();
};

constexpr Sensor kSensors[] = {
    {IDC_BBH_MF_LEFT, &Model::LeftSensorEnable2, &Model::LeftMinSize, &Model::LeftMinSizeEnable,
     &Model::LeftZoneLength},
    {IDC_BBH_MF_CENTER, &Model::CenterSensorEnable2, &Model::CenterMinSize, &Model::CenterMinSizeEnable,
     &Model::CenterZoneLength},
    {IDC_BBH_MF_RIGHT, &Model::RightSensorEnable2, &Model::RightMinSize, &Model::RightMinSizeEnable,
     &Model::RightZoneLength},
};

// 1 to 25.5 inches.
constexpr std::int32_t kSmallestSize = 1200;
constexpr std::int32_t kLargestSize = 30600;

class CBbhMultifeed : public SheetPage {
public:
    CBbhMultifeed() : SheetPage(IDD_BBH_MULTIFEED_PAGE, help_id::kBbhMultifeed) {
        On(Event::Clicked, IDC_BBH_MF_NOTIFY, [this] { SetAction(multifeed_action::kNotify); });
        On(Event::Clicked, IDC_BBH_MF_STOP, [this] { SetAction(multifeed_action::kStop); });
        On(Event::Clicked, IDC_BBH_MF_OFF, [this] { SetAction(multifeed_action::kNone); });
        On(Event::Clicked, {IDC_BBH_MF_LEFT, IDC_BBH_MF_CENTER, IDC_BBH_MF_RIGHT},
           [this] { OnSensorCheck(); });
        On(Event::Clicked, IDC_BBH_MF_INCHES, [this] { ShowLengthIn(length_unit::kInches); });
        On(Event::Clicked, IDC_BBH_MF_MM, [this] { ShowLengthIn(length_unit::kMillimetres); });
        On(Event::FocusLost, IDC_BBH_MF_SIZE, [this] { OnKillFocusLength(); });
    }

    void SetProperties(Model* model) {
        m_pModel = model;
        m_edLength.SetLength(model->LeftMinSize(), kSmallestSize, kLargestSize);
    }

private:
    void OnInitDialog() override {
        SetCheck(m_pModel->Units() == length_unit::kInches ? IDC_BBH_MF_INCHES : IDC_BBH_MF_MM);
        ShowLengthIn(m_pModel->Units());
        for (const Sensor& sensor : kSensors) SetCheck(sensor.box, (m_pModel->*sensor.enable)());
        SetAction(m_pModel->Action());
    }

    void SetAction(int action) {
        const bool on = action == multifeed_action::kNotify || action == multifeed_action::kStop;
        m_nAction = on ? action : multifeed_action::kNone;
        SetCheck(IDC_BBH_MF_NOTIFY, action == multifeed_action::kNotify);
        SetCheck(IDC_BBH_MF_STOP, action == multifeed_action::kStop);
        SetCheck(IDC_BBH_MF_OFF, !on);
        if (on && !HasSensor()) {
            for (const Sensor& sensor : kSensors) SetCheck(sensor.box);
        }
        EnableItems({IDC_BBH_MF_LEFT, IDC_BBH_MF_CENTER, IDC_BBH_MF_RIGHT, IDC_BBH_MF_SIZE, IDC_BBH_MF_INCHES,
                     IDC_BBH_MF_MM, IDC_BBH_MF_SIZE_RANGE, IDC_BBH_MF_SIZE_LABEL},
                    on);
    }

    bool HasSensor() const {
        return std::ranges::any_of(kSensors, [this](const Sensor& sensor) { return IsChecked(sensor.box); });
    }

    void OnSensorCheck() {
        if (HasSensor()) return;
        SetAction(multifeed_action::kNone);
        // The box that had the focus is disabled now, which would leave the keyboard dead.
        Item(IDC_BBH_MF_OFF).SetFocus();
    }

    // Every unit but inches is shown as millimetres.
    void ShowLengthIn(int unit) {
        m_nUnits = unit;
        m_edLength.ShowIn(unit != length_unit::kInches);
    }

    void OnKillFocusLength() { m_edLength.Accept(m_edLength.TypedLength()); }
    void OnEnterKey() override { OnKillFocusLength(); }

    void SaveToProperties() override {
        m_pModel->UltrasonicEnable() = m_nAction != multifeed_action::kNone;
        m_pModel->LengthEnable() = false;
        m_pModel->Units() = m_nUnits;
        m_pModel->Action() = m_nAction;
        for (const Sensor& sensor : kSensors) {
            (m_pModel->*sensor.enable)() = IsChecked(sensor.box);
            (m_pModel->*sensor.minSize)() = m_edLength.Length();
            (m_pModel->*sensor.minSizeEnable)() = true;
            (m_pModel->*sensor.zoneLength)() = 0;
        }
    }

    RangedLengthEdit m_edLength{*this, IDC_BBH_MF_SIZE, IDC_BBH_MF_SIZE_RANGE};
    int m_nUnits = length_unit::kInches;
    int m_nAction = multifeed_action::kNone;
    Model* m_pModel = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindBbhMultifeedPage(const PageContext& context) {
    return MakePage<CBbhMultifeed>(context.properties.GetMultifeed());
}

}  // namespace zyv
