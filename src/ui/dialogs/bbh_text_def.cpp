#include "ui/dialogs/bbh_text_def.h"

#include <algorithm>

#include "ui/notation/bbh_notation.h"

namespace zyv {
namespace {

using window::Event;

constexpr ImprinterControls kControls{
    .dialog = IDD_BBH_TEXT_CONTROLS,
    .help = IDC_BBH_TEXT_HELP,
    .status = IDC_BBH_TEXT_STATUS,
    .definition = IDC_BBH_TEXT_DEFINITION,
    .definitionRoom = IDC_BBH_TEXT_DEFINITION_ROOM,
    .sample = IDC_BBH_TEXT_SAMPLE,
    .sampleRoom = IDC_BBH_TEXT_SAMPLE_ROOM,
    .maximum = IDC_BBH_TEXT_MAXIMUM,
    .dateTime = IDC_BBH_TEXT_DATE_TIME,
    .counter = IDC_BBH_TEXT_COUNTER,
    .printWith = IDC_BBH_TEXT_PRINT_WITH,
    .start = IDC_BBH_TEXT_START,
    .step = IDC_BBH_TEXT_STEP,
    .digits = IDC_BBH_TEXT_DIGITS,
    .top = IDC_BBH_TEXT_TOP,
    .topRange = IDC_BBH_TEXT_TOP_RANGE,
    .left = IDC_BBH_TEXT_LEFT,
    .front = IDC_BBH_TEXT_FRONT,
    .back = IDC_BBH_TEXT_BACK,
    .units = {IDC_BBH_TEXT_INCHES, IDC_BBH_TEXT_MM, IDC_BBH_TEXT_PIXELS},
    .rotations = {IDC_BBH_TEXT_ROTATE_0, IDC_BBH_TEXT_ROTATE_90, IDC_BBH_TEXT_ROTATE_180,
                  IDC_BBH_TEXT_ROTATE_270},
    .size = {IDC_BBH_TEXT_NORMAL_HEIGHT, IDC_BBH_TEXT_LARGE},
    .spacing = {IDC_BBH_TEXT_NORMAL_WIDTH, IDC_BBH_TEXT_WIDE},
};

constexpr ComboEntry kLayouts[] = {
    {IDS_LEADING_ZEROS, bbh_notation::kLeadingZeros},
    {IDS_LEADING_SPACES, bbh_notation::kLeadingSpaces},
    {IDS_TRAILING_SPACES, bbh_notation::kTrailingSpaces},
};

constexpr ComboEntry kDateTimes[] = {
    {IDS_CODE_T0, 0},  {IDS_CODE_T1, 1},  {IDS_CODE_T2, 2},  {IDS_CODE_T3, 3},  {IDS_CODE_D0, 4},
    {IDS_CODE_D1, 5},  {IDS_CODE_D2, 6},  {IDS_CODE_D3, 7},  {IDS_CODE_D4, 8},  {IDS_CODE_D5, 9},
    {IDS_CODE_D6, 10}, {IDS_CODE_D7, 11}, {IDS_CODE_D8, 12}, {IDS_CODE_D9, 13},
};
static_assert(std::size(kDateTimes) == std::size(bbh_notation::kDateTimeCodes));

constexpr ComboEntry kSpecials[] = {{IDS_CODE_EURO, 0}, {IDS_CODE_YEN, 1}, {IDS_CODE_SERIAL_NUMBER, 2}};
static_assert(std::size(kSpecials) == std::size(bbh_notation::kSpecialCodes));

// Each with its patch-type bit.
constexpr ComboEntry kPatchTypes[] = {
    {IDS_PATCH_TYPE_1, 0x08}, {IDS_PATCH_TYPE_2, 0x02}, {IDS_PATCH_TYPE_3, 0x01},
    {IDS_PATCH_TYPE_4, 0x10}, {IDS_PATCH_TYPE_T, 0x04}, {IDS_PATCH_TYPE_6, 0x20},
};
constexpr int kFirstPatchType = kPatchTypes[0].value;

constexpr ImprinterNotation kNotation{
    .render = bbh_notation::RenderSample,
    .findCounterCodes = bbh_notation::FindCounterCodes,
    .counterCodes = bbh_notation::kCounterCodes,
    .layoutEntries = kLayouts,
    .defaultLayout = bbh_notation::kLeadingZeros,
    .dateTimeCodes = bbh_notation::kDateTimeCodes,
    .dateTimeEntries = kDateTimes,
    .largestStep = 9,
};

// One patch cannot both advance and reset the counter.
void MoveAside(const window::ComboBox& list, const window::ComboBox& from) {
    if (list.Selection() == from.Selection()) list.Select((list.Selection() + 1) % list.Count());
}

}  // namespace

cBbhTextDef::cBbhTextDef(window::Handle owner)
    : ImprinterTextDialog(kControls, kNotation, help_id::kBbhTextControls, owner) {
    On(Event::SelectionChanged, IDC_BBH_TEXT_SPECIAL,
       [this] { InsertListedCode(m_cbSpecial, bbh_notation::kSpecialCodes); });
    On(Event::Clicked, {IDC_BBH_TEXT_INCREMENT, IDC_BBH_TEXT_RESET},
       [this] { EnablePatchControls(IsChecked(IDC_BBH_TEXT_COUNTER)); });
    On(Event::SelectionChanged, IDC_BBH_TEXT_INCREMENT_PATCH,
       [this] { MoveAside(m_cbResetPatch, m_cbIncrementPatch); });
    On(Event::SelectionChanged, IDC_BBH_TEXT_RESET_PATCH,
       [this] { MoveAside(m_cbIncrementPatch, m_cbResetPatch); });
    On(Event::TextChanged, IDC_BBH_TEXT_RESET_COUNT,
       [this] { OnCountChanged(m_edResetCount, IDS_RESET_COUNT_TRUNCATED); });
}

cBbhTextDef::Limits cBbhTextDef::LimitsFor(int room) const {
    const int limit = ClampedDifference(room, 1);
    return {.definition = limit, .printed = limit};
}

void cBbhTextDef::InitOwnControls() {
    FillComboFromTable(m_cbSpecial, kSpecials, 0);
    FillComboFromTable(m_cbIncrementPatch, kPatchTypes, kFirstPatchType);
    FillComboFromTable(m_cbResetPatch, kPatchTypes, kFirstPatchType);

    Item(IDC_BBH_TEXT_PRINT_ON_PATCH).Enable(m_pText->PrintOnPatchCapable());
    SetCheck(IDC_BBH_TEXT_PRINT_ON_PATCH, m_pText->PrintOnPatchCapable() && m_pText->PrintOnPatch());
    if (m_pText->IncOnPatchCapable()) {
        SetCheck(IDC_BBH_TEXT_INCREMENT, m_pText->IncOnPatch());
        m_cbIncrementPatch.SelectData(m_pText->IncPatchType());
    }
    if (m_pText->ResetOnPatchCapable()) {
        SetCheck(IDC_BBH_TEXT_RESET, m_pText->ResetOnPatch());
        m_cbResetPatch.SelectData(m_pText->ResetPatchType());
        m_edResetCount.SetText(std::to_string(m_pText->ResetValue()));
        if (m_pText->IncOnPatchCapable()) MoveAside(m_cbIncrementPatch, m_cbResetPatch);
    }
}

void cBbhTextDef::EnableCounterControls(bool enable) {
    ImprinterTextDialog::EnableCounterControls(enable);
    EnablePatchControls(enable);
}

void cBbhTextDef::EnablePatchControls(bool counterOn) const {
    Item(IDC_BBH_TEXT_INCREMENT).Enable(counterOn && m_pText->IncOnPatchCapable());
    m_cbIncrementPatch.Enable(counterOn && IsChecked(IDC_BBH_TEXT_INCREMENT));
    Item(IDC_BBH_TEXT_RESET).Enable(counterOn && m_pText->ResetOnPatchCapable());
    EnableItems({IDC_BBH_TEXT_RESET_PATCH, IDC_BBH_TEXT_RESET_COUNT},
                counterOn && IsChecked(IDC_BBH_TEXT_RESET));
}

void cBbhTextDef::FitCountsToDigits() {
    ImprinterTextDialog::FitCountsToDigits();
    FitToDigits(m_edResetCount, IDS_RESET_COUNT_TRUNCATED);
}

void cBbhTextDef::SaveToProperties() {
    ImprinterTextDialog::SaveToProperties();
    if (m_pText->IncOnPatchCapable()) {
        m_pText->IncOnPatch() = IsChecked(IDC_BBH_TEXT_INCREMENT);
        m_pText->IncPatchType() = m_cbIncrementPatch.SelectedData().value_or(kFirstPatchType);
    }
    if (m_pText->PrintOnPatchCapable()) m_pText->PrintOnPatch() = IsChecked(IDC_BBH_TEXT_PRINT_ON_PATCH);
    if (m_pText->ResetOnPatchCapable()) {
        m_pText->ResetOnPatch() = IsChecked(IDC_BBH_TEXT_RESET);
        m_pText->ResetPatchType() = m_cbResetPatch.SelectedData().value_or(kFirstPatchType);
        m_pText->ResetValue() = std::max(ParseWhole(m_edResetCount.Text()), 0);
    }
}

}  // namespace zyv
