// The "Multifeed" page of a Canon scanner: three ultrasonic sensors, each with a zone that it ignores.
#include "resources/multifeed_pages.h"
#include "ui/controls/filtered_edit.h"
#include "ui/models/adv_properties.h"
#include "ui/notation/page_values.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

using window::Event;
using Model = MultifeedProperties;

class CMultifeed : public SheetPage {
public:
    CMultifeed() : SheetPage(IDD_CANON_MULTIFEED_PAGE, help_id::kCanonMultifeed) {
        On(Event::Clicked, IDC_CANON_MF_ULTRASONIC,
           [this] { EnableUltrasonicControls(IsChecked(IDC_CANON_MF_ULTRASONIC)); });
        On(Event::Clicked, IDC_CANON_MF_INCHES, [this] { ShowZonesIn(length_unit::kInches); });
        On(Event::Clicked, IDC_CANON_MF_MM, [this] { ShowZonesIn(length_unit::kMillimetres); });
        On(Event::Clicked, IDC_CANON_MF_PIXELS, [this] { ShowZonesIn(length_unit::kPixels); });
        for (const Sensor& sensor : m_sensors) {
            On(Event::Clicked, sensor.box, [this, &sensor] { EnableZone(sensor, IsChecked(sensor.box)); });
        }
        for (ZoneValue& zone : m_zoneValues)
            On(Event::FocusLost, zone.edit.Id(), [this, &zone] { ReadBack(zone); });
    }

    void SetProperties(Model* model) {
        m_pModel = model;
        for (Sensor& sensor : m_sensors) sensor.checked = (model->*sensor.enable)();
        for (ZoneValue& zone : m_zoneValues) zone.length = (model->*zone.stored)();
        m_nUnits = length_unit::OrPixels(model->Units());
        m_bLengthEnable = model->LengthEnable();
        m_bUltrasonicEnable = model->UltrasonicEnable();
    }

private:
    struct Sensor {
        int box;
        int topEdit;
        int lengthEdit;
        bool& (Model::*enable)();
        bool checked = false;
    };

    struct ZoneValue {
        CFilteredEdit edit;
        std::int32_t& (Model::*stored)();
        std::int32_t length = 0;
    };

    void DoDataExchange(window::DataExchange& exchange) override {
        for (Sensor& sensor : m_sensors) exchange.Check(sensor.box, sensor.checked);
        exchange.Radio(IDC_CANON_MF_INCHES, m_nUnits);
        exchange.Check(IDC_CANON_MF_ULTRASONIC, m_bUltrasonicEnable);
        exchange.Check(IDC_CANON_MF_BY_LENGTH, m_bLengthEnable);
    }

    void OnInitDialog() override {
        SheetPage::OnInitDialog();
        EnableUltrasonicControls(m_bUltrasonicEnable);
        ShowZonesIn(m_nUnits);
    }

    void EnableUltrasonicControls(bool enable) const {
        EnableItems({IDC_CANON_MF_INCHES, IDC_CANON_MF_MM, IDC_CANON_MF_PIXELS, IDC_CANON_MF_TOP_LABEL,
                     IDC_CANON_MF_LENGTH_LABEL, IDC_CANON_MF_ZONES_LABEL},
                    enable);
        for (const Sensor& sensor : m_sensors) {
            Item(sensor.box).Enable(enable);
            EnableZone(sensor, enable && sensor.checked);
        }
    }

    void EnableZone(const Sensor& sensor, bool enable) const {
        EnableItems({sensor.topEdit, sensor.lengthEdit}, enable);
    }

    void ShowZonesIn(int unit) {
        m_nUnits = unit;
        for (ZoneValue& zone : m_zoneValues) {
            zone.edit.SetText(FormatZoneValue(zone.length, unit, m_pModel->DestinationDpi()));
            zone.edit.AllowDecimalPoint(unit == length_unit::kInches);
        }
    }

    void ReadBack(ZoneValue& zone) const {
        zone.length = ParseZoneValue(zone.edit.Text(), m_nUnits, m_pModel->DestinationDpi());
    }

    void SaveToProperties() override {
        for (ZoneValue& zone : m_zoneValues) {
            // Enter closes the sheet without taking the focus from the edit.
            if (zone.edit.HasFocus()) ReadBack(zone);
            (m_pModel->*zone.stored)() = zone.length;
        }
        for (const Sensor& sensor : m_sensors) (m_pModel->*sensor.enable)() = sensor.checked;
        m_pModel->Units() = m_nUnits;
        m_pModel->LengthEnable() = m_bLengthEnable;
        m_pModel->UltrasonicEnable() = m_bUltrasonicEnable;
    }

    Sensor m_sensors[3] = {
        {IDC_CANON_MF_LEFT, IDC_CANON_MF_LEFT_TOP, IDC_CANON_MF_LEFT_LENGTH, &Model::LeftSensorEnable},
        {IDC_CANON_MF_CENTER, IDC_CANON_MF_CENTER_TOP, IDC_CANON_MF_CENTER_LENGTH,
         &Model::CenterSensorEnable},
        {IDC_CANON_MF_RIGHT, IDC_CANON_MF_RIGHT_TOP, IDC_CANON_MF_RIGHT_LENGTH, &Model::RightSensorEnable},
    };
    ZoneValue m_zoneValues[6] = {
        {{*this, IDC_CANON_MF_LEFT_TOP, filter::kDigits}, &Model::LeftZoneTop},
        {{*this, IDC_CANON_MF_LEFT_LENGTH, filter::kDigits}, &Model::LeftZoneLength},
        {{*this, IDC_CANON_MF_CENTER_TOP, filter::kDigits}, &Model::CenterZoneTop},
        {{*this, IDC_CANON_MF_CENTER_LENGTH, filter::kDigits}, &Model::CenterZoneLength},
        {{*this, IDC_CANON_MF_RIGHT_TOP, filter::kDigits}, &Model::RightZoneTop},
        {{*this, IDC_CANON_MF_RIGHT_LENGTH, filter::kDigits}, &Model::RightZoneLength},
    };
    int m_nUnits = length_unit::kInches;
    bool m_bUltrasonicEnable = false;
    bool m_bLengthEnable = false;
    Model* m_pModel = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindCanonMultifeedPage(const PageContext& context) {
    return MakePage<CMultifeed>(context.properties.GetMultifeed());
}

}  // namespace zyv
