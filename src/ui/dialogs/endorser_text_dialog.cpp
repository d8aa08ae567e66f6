#include "ui/dialogs/endorser_text_dialog.h"

#include <algorithm>

#include "resources/pictures.h"
#include "ui/controls/control_texts.h"
#include "ui/notation/endorser_fields.h"
#include "ui/notation/print_sample.h"
#include "ui/saturate.h"

namespace zyv {
namespace {

using window::Event;

// The menu command of each row of the token table.
constexpr int kTokenCommands[] = {
    ID_DATE_YYYY_MM_DD,
    ID_DATE_DD_MMM_YY,
    ID_DATE_DD_MMM_YYYY,
    ID_DATE_MMM_DD_YYYY,
    ID_DATE_MMM_DD_YY,
    ID_DATE_MM_DD_YYYY,
    ID_DATE_MM_DD_YY,
    ID_DATE_MMM_DD_YYYY_COMMA,
    ID_DATE_MM_DD_YYYY_POINT,
    ID_DATE_MMM_DD_YY_POINT,
    ID_DATE_JULIAN,
    ID_DATE_YYYY,
    ID_DATE_YY,
    ID_DATE_MMM,
    ID_DATE_MM,
    ID_DATE_DD,
    ID_SCANNER_DMY,
    ID_SCANNER_MDY,
    ID_SCANNER_YMD,
    ID_SCANNER_TIME,
};
static_assert(std::size(kTokenCommands) == std::size(CanonDateTokenTable));

// A token can be longer than what it prints.
constexpr double kTypedPerPrintedCharacter = 1.5;
constexpr int kOffsetCharacters = 8;
// With this many digits the field's length no longer keeps the start value within range.
constexpr int kDigitsCheckedWhileTyping = 10;
// A scanner that names no left maximum gets this one.
constexpr float kLeastLeftMaximum = 0.01f;
constexpr float kDefaultLeftMaximum = 32767;

}  // namespace

EndorserTextDialog::EndorserTextDialog(int templateId, int menuId, std::span<const DateToken> tokens,
                                       window::Handle owner)
    : Dialog(templateId, owner) {
    On(Event::Clicked, IDC_TEXT_INSERT, [this, menuId] { ShowInsertMenu(menuId); });
    for (std::size_t row = 0; row < tokens.size(); ++row) {
        On(Event::Clicked, kTokenCommands[row], [this, token = tokens[row].token] { InsertToken(token); });
    }
    On(Event::TextChanged, IDC_TEXT_PREFIX, [this] {
        if (m_bOpen) UpdateSample();
    });
    On(Event::TextChanged, IDC_TEXT_START, [this] {
        if (m_bOpen) OnStartChanged();
    });
    On(Event::Clicked, IDC_TEXT_COUNTER, [this] { OnCounterSwitched(); });
    On(Event::SelectionChanged, IDC_TEXT_DIGITS, [this] { OnDigitsChanged(); });
    On(Event::Clicked, IDC_TEXT_INCHES, [this] { ChangeUnit(length_unit::kInches); });
    On(Event::Clicked, IDC_TEXT_MM, [this] { ChangeUnit(length_unit::kMillimetres); });
    On(Event::Clicked, IDC_TEXT_PIXELS, [this] { ChangeUnit(length_unit::kPixels); });
    On(Event::Clicked, IDC_TEXT_OK, [this] { OnOK(); });
    On(Event::Clicked, IDC_TEXT_CANCEL, [this] { OnCancel(); });
    On(Event::Clicked, IDC_TEXT_HELP, [this] { m_pHelp->ShowTopic(HelpButtonTopic()); });
}

void EndorserTextDialog::SetProperties(EndorserTextProperties* text, bool annotation) {
    m_pText = text;
    m_bAnnotation = annotation;
    m_strPrefix = text->Format();
    m_strTop = text->Top();
    m_strLeft = text->Left();
    m_nCurUnits = text->Units();
    m_bCounter = text->CounterCapable() && text->CounterEnabled();
    m_strStart = std::to_string(static_cast<std::int32_t>(text->StartValue()));
}

void EndorserTextDialog::DoDataExchange(window::DataExchange& exchange) {
    exchange.Check(IDC_TEXT_COUNTER, m_bCounter);
    exchange.Text(IDC_TEXT_TOP, m_strTop);
    exchange.Text(IDC_TEXT_LEFT, m_strLeft);
    exchange.Text(IDC_TEXT_START, m_strStart);
    // The buttons' handler keeps the unit up to date.
    int shownUnit = m_nCurUnits;
    exchange.Radio(IDC_TEXT_INCHES, shownUnit);
}

void EndorserTextDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    m_btnInsert.SetIcon(IDI_INSERT_ARROW);
    m_edPrefix.SetAllowedChars(std::string(m_pText->GetAllowedChars()));
    m_edPrefix.LimitText(Saturate(kTypedPerPrintedCharacter * m_pText->GetRemainingChars(0)));

    m_edTop.LimitText(kOffsetCharacters);
    m_edLeft.LimitText(kOffsetCharacters);
    AllowDecimalPointForInches();
    EnableItems({IDC_TEXT_TOP, IDC_TEXT_TOP_LABEL}, m_pText->TopMax() != 0);
    EnableItems({IDC_TEXT_LEFT, IDC_TEXT_LEFT_LABEL}, m_bAnnotation);

    FillStepList();
    FillDigitList();
    ApplyDigitLimit();
    Item(IDC_TEXT_COUNTER).Enable(m_pText->CounterCapable());
    EnableCounterControls();

    PlacePrintText();
    m_bOpen = true;
}

void EndorserTextDialog::OnOK() {
    if (!ValidateStartValue() || !ValidateTopOffset() || !ValidateLeftOffset()) return;
    Dialog::OnOK();
    SaveToProperties();
}

void EndorserTextDialog::SaveToProperties() {
    m_pText->Format() = m_strPrefix;
    m_pText->Top() = m_strTop;
    m_pText->Left() = m_strLeft;
    m_pText->Units() = m_nCurUnits;
    m_pText->CounterEnabled() = m_bCounter;
    m_pText->DigitIndex() = DigitIndex();
    m_pText->StartValue() = ParseWhole(m_strStart);
    m_pText->StepMode() = m_cbStep.SelectedData().value_or(step_mode::kUpByOne);
}

void EndorserTextDialog::Complain(CText text) const {
    Tell(text, LoadText(IDS_INVALID_INPUT), window::Icon::Stop);
}

// The print text.

void EndorserTextDialog::ShowInsertMenu(int menuId) const {
    constexpr int kOverlap = 2;
    const window::Rect button = m_btnInsert.ScreenRect();
    ShowPopupMenu(menuId, button.right - kOverlap, button.top);
}

int EndorserTextDialog::ReplaceSelectionBy(std::string_view token) {
    const int start = m_edPrefix.Selection().start;
    m_edPrefix.ReplaceSelection(std::string(token));
    m_edPrefix.SetFocus();
    return start + static_cast<int>(token.size());
}

void EndorserTextDialog::InsertToken(std::string_view token) {
    m_edPrefix.SetCaret(ReplaceSelectionBy(token));
}

std::string EndorserTextDialog::SampleOf(std::string_view expanded) const {
    // A label takes a single ampersand as the mark of a mnemonic.
    const std::string text = DoubleCharacter(expanded, '&');
    if (!IsChecked(IDC_TEXT_COUNTER)) return text;
    const std::string start = std::to_string(ParseWhole(m_edStart.Text()));
    return text + CounterPadding(start, Digits(), '0') + start;
}

// The page counter.

void EndorserTextDialog::FillStepList() const {
    if (m_pText->IncrementAllowed()) {
        m_cbStep.Add(LoadText(IDS_INCREMENT_BY_1), step_mode::kUpByOne);
        m_cbStep.Add(LoadText(IDS_INCREMENT_BY_2), step_mode::kUpByTwo);
    }
    if (m_pText->DecrementAllowed()) {
        m_cbStep.Add(LoadText(IDS_DECREMENT_BY_1), step_mode::kDownByOne);
        m_cbStep.Add(LoadText(IDS_DECREMENT_BY_2), step_mode::kDownByTwo);
    }
    if (!m_cbStep.SelectData(m_pText->StepMode())) m_cbStep.Select(0);
}

void EndorserTextDialog::FillDigitList() const {
    for (int index = 0; index < m_pText->GetDigitChoiceCount(); ++index) {
        m_cbDigits.Add(DigitCountText(m_pText->GetDigitChoice(index)));
    }
    m_cbDigits.Select(m_pText->DigitIndex());
}

int EndorserTextDialog::DigitIndex() const { return std::max(m_cbDigits.Selection(), 0); }

void EndorserTextDialog::ApplyDigitLimit() const {
    const int digits = std::max(Digits(), 1);
    m_edStart.LimitText(digits);
    const std::string start = m_edStart.Text();
    if (std::ssize(start) > digits) m_edStart.SetText(LastCharacters(start, digits));
}

void EndorserTextDialog::EnableCounterControls() const {
    const bool on = IsChecked(IDC_TEXT_COUNTER);
    m_cbDigits.Enable(on && OffersDigitChoice());
    EnableItems({IDC_TEXT_START, IDC_TEXT_START_LABEL, IDC_TEXT_STEP, IDC_TEXT_STEP_LABEL}, on);
}

void EndorserTextDialog::OnCounterSwitched() {
    EnableCounterControls();
    UpdateSample();
}

void EndorserTextDialog::OnDigitsChanged() {
    ApplyDigitLimit();
    UpdateSample();
}

void EndorserTextDialog::OnStartChanged() {
    if (Digits() < kDigitsCheckedWhileTyping || ValidateStartValue()) UpdateSample();
}

bool EndorserTextDialog::ValidateStartValue() const {
    if (!m_edStart.IsEnabled()) return true;
    const double value = ParseDecimal(m_edStart.Text());
    const std::uint32_t maximum = m_pText->GetCounterMax(PrintedDigits());
    if (value >= 0 && value <= maximum) return true;
    Complain(FormatText(IDS_START_VALUE_RANGE, static_cast<int>(maximum)));
    return false;
}

// The offsets.

void EndorserTextDialog::ChangeUnit(int unit) {
    if (unit == m_nCurUnits) return;
    for (const CFilteredEdit* field : {&m_edTop, &m_edLeft}) {
        field->SetText(ConvertOffsetText(field->Text(), m_nCurUnits, unit, m_pText->Dpi()));
    }
    m_nCurUnits = unit;
    AllowDecimalPointForInches();
    OnUnitChanged();
}

void EndorserTextDialog::AllowDecimalPointForInches() {
    m_edTop.AllowDecimalPoint(m_nCurUnits == length_unit::kInches);
    m_edLeft.AllowDecimalPoint(m_nCurUnits == length_unit::kInches);
}

bool EndorserTextDialog::ValidateOffset(const window::Edit& field, float maximum, int decimalMessage,
                                        int wholeMessage) const {
    // The user could not put it right.
    if (!field.IsEnabled()) return true;

    const int unit = m_pText->MaxUnits();
    const double value = ParseDecimal(field.Text());
    if (value >= 0 && !IsOffsetOverLimit(unit, m_nCurUnits, value, maximum, m_pText->Dpi())) return true;

    const std::string name = UnitName(unit);
    Complain(unit == length_unit::kInches ? FormatText(decimalMessage, maximum, name.c_str())
                                          : FormatText(wholeMessage, Saturate(maximum), name.c_str()));
    return false;
}

bool EndorserTextDialog::ValidateTopOffset() const {
    return ValidateOffset(m_edTop, m_pText->TopMax(), IDS_TOP_LIMIT_DECIMAL, IDS_TOP_LIMIT_WHOLE);
}

bool EndorserTextDialog::ValidateLeftOffset() const {
    const float maximum = m_pText->LeftMax() < kLeastLeftMaximum ? kDefaultLeftMaximum : m_pText->LeftMax();
    return ValidateOffset(m_edLeft, maximum, IDS_LEFT_LIMIT_DECIMAL, IDS_LEFT_LIMIT_WHOLE);
}

}  // namespace zyv
