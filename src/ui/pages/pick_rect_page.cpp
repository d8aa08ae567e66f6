// The "Picking Rectangle" page: the part of each side that is kept, in inches or pixels.
#include <map>

#include "resources/image_pages.h"
#include "ui/controls/filtered_edit.h"
#include "ui/models/adv_properties.h"
#include "ui/notation/clip_text.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

using window::Event;
using Accessor = std::int32_t& (ClipProperties::*)();

struct Field {
    int label;
    int edit;
    int spin;
    Accessor value;
};

struct Side {
    int group;
    int enableBox;
    int inchButton;
    int pixelButton;
    Accessor enable;
    Accessor unit;
    Field fields[4];
};

constexpr Side kFront = {
    .group = IDC_CLIP_FRONT_GROUP,
    .enableBox = IDC_CLIP_FRONT_ENABLE,
    .inchButton = IDC_CLIP_FRONT_INCHES,
    .pixelButton = IDC_CLIP_FRONT_PIXELS,
    .enable = &ClipProperties::FrontEnable,
    .unit = &ClipProperties::FrontUnit,
    .fields = {{IDC_CLIP_FRONT_TOP_LABEL, IDC_CLIP_FRONT_TOP, IDC_CLIP_FRONT_TOP_SPIN,
                &ClipProperties::FrontTop},
               {IDC_CLIP_FRONT_LEFT_LABEL, IDC_CLIP_FRONT_LEFT, IDC_CLIP_FRONT_LEFT_SPIN,
                &ClipProperties::FrontLeft},
               {IDC_CLIP_FRONT_WIDTH_LABEL, IDC_CLIP_FRONT_WIDTH, IDC_CLIP_FRONT_WIDTH_SPIN,
                &ClipProperties::FrontWidth},
               {IDC_CLIP_FRONT_HEIGHT_LABEL, IDC_CLIP_FRONT_HEIGHT, IDC_CLIP_FRONT_HEIGHT_SPIN,
                &ClipProperties::FrontHeight}},
};

constexpr Side kBack = {
    .group = IDC_CLIP_BACK_GROUP,
    .enableBox = IDC_CLIP_BACK_ENABLE,
    .inchButton = IDC_CLIP_BACK_INCHES,
    .pixelButton = IDC_CLIP_BACK_PIXELS,
    .enable = &ClipProperties::BackEnable,
    .unit = &ClipProperties::BackUnit,
    .fields = {{IDC_CLIP_BACK_TOP_LABEL, IDC_CLIP_BACK_TOP, IDC_CLIP_BACK_TOP_SPIN, &ClipProperties::BackTop},
               {IDC_CLIP_BACK_LEFT_LABEL, IDC_CLIP_BACK_LEFT, IDC_CLIP_BACK_LEFT_SPIN,
                &ClipProperties::BackLeft},
               {IDC_CLIP_BACK_WIDTH_LABEL, IDC_CLIP_BACK_WIDTH, IDC_CLIP_BACK_WIDTH_SPIN,
                &ClipProperties::BackWidth},
               {IDC_CLIP_BACK_HEIGHT_LABEL, IDC_CLIP_BACK_HEIGHT, IDC_CLIP_BACK_HEIGHT_SPIN,
                &ClipProperties::BackHeight}},
};

class CPagePickRect : public SheetPage {
public:
    CPagePickRect() : SheetPage(IDD_PICK_RECT_PAGE, help_id::kPickingRectangle) {
        for (Column* column : {&m_front, &m_back}) {
            const Side& side = column->side;
            On(Event::Clicked, side.enableBox,
               [this, &side] { EnableControls(side, IsChecked(side.enableBox)); });
            On(Event::Clicked, side.inchButton, [this, column] { ChangeUnit(*column, clip_unit::kInches); });
            On(Event::Clicked, side.pixelButton, [this, column] { ChangeUnit(*column, clip_unit::kPixels); });
            for (const Field& field : side.fields) {
                m_edits.try_emplace(field.edit, *this, field.edit, filter::kDigits);
                OnSpin(field.spin, [this, column, &field](int delta) { OnDeltaPos(*column, field, delta); });
            }
        }
    }

    void SetProperties(ClipProperties* model) { m_pModel = model; }

private:
    struct Column {
        const Side& side;
        int unitShown = clip_unit::kInches;

        bool InInches() const { return unitShown == clip_unit::kInches; }
    };

    std::int32_t& Value(Accessor accessor) const { return (m_pModel->*accessor)(); }

    void OnInitDialog() override {
        const bool capable = m_pModel->ClipCapable() != 0;
        ShowColumn(m_front, capable);
        ShowColumn(m_back, capable && m_pModel->DuplexCapable());
    }

    void ShowColumn(Column& column, bool capable) {
        const Side& side = column.side;
        column.unitShown = Value(side.unit);
        for (const Field& field : side.fields) {
            CFilteredEdit& edit = m_edits.at(field.edit);
            edit.SetText(FormatClipValue(Value(field.value), m_pModel->ClipDpi(), m_pModel->DestinationDpi(),
                                         column.InInches()));
            edit.AllowDecimalPoint(column.InInches());
        }
        const bool enabled = Value(side.enable) != 0;
        SetCheck(side.enableBox, enabled);
        SetCheck(side.inchButton, column.InInches());
        SetCheck(side.pixelButton, column.unitShown == clip_unit::kPixels);
        EnableItems({side.group, side.enableBox}, capable);
        EnableControls(side, capable && enabled);
    }

    void EnableControls(const Side& side, bool enable) const {
        EnableItems({side.inchButton, side.pixelButton}, enable);
        for (const Field& field : side.fields) EnableItems({field.label, field.edit, field.spin}, enable);
    }

    void ChangeUnit(Column& column, int unit) {
        const bool wasInInches = column.InInches();
        column.unitShown = unit;
        if (column.InInches() == wasInInches) return;

        const auto convert = column.InInches() ? ConvertToInches : ConvertToPixels;
        for (const Field& field : column.side.fields) {
            CFilteredEdit& edit = m_edits.at(field.edit);
            edit.SetText(convert(edit.Text(), m_pModel->DestinationDpi()));
            edit.AllowDecimalPoint(column.InInches());
        }
    }

    void OnDeltaPos(const Column& column, const Field& field, std::int64_t delta) const {
        const window::Control edit = Item(field.edit);
        edit.SetText(StepClipValue(edit.Text(), -delta, column.InInches()));
    }

    void SaveToProperties() override {
        if (m_pModel->ClipCapable() == 0) return;
        m_pModel->ClipDpi() = m_pModel->DestinationDpi();
        SaveColumn(m_front);
        if (m_pModel->DuplexCapable()) SaveColumn(m_back);
    }

    void SaveColumn(const Column& column) const {
        Value(column.side.enable) = IsChecked(column.side.enableBox);
        Value(column.side.unit) = column.unitShown;
        for (const Field& field : column.side.fields) {
            Value(field.value) =
                ParseClipValue(Item(field.edit).Text(), m_pModel->DestinationDpi(), column.InInches());
        }
    }

    Column m_front{kFront};
    Column m_back{kBack};
    std::map<int, CFilteredEdit> m_edits;  // by id
    ClipProperties* m_pModel = nullptr;
};

}  // namespace

std::unique_ptr<SheetPage> BindPickRectPage(const PageContext& context) {
    return MakePage<CPagePickRect>(context.properties.GetClip());
}

}  // namespace zyv
