// The print string of ImprinterTextDialog: its limits, its sample, and the page counter's code in it.
#include <algorithm>

#include "platform/window/desktop.h"
#include "ui/dialogs/imprinter_text_dialog.h"
#include "ui/notation/endorser_fields.h"

namespace zyv {
namespace {

constexpr int kMostDigits = 9;
constexpr int kDefaultDigits = 6;
constexpr std::int32_t kLargestStartValue = 999'999'999;

int LengthOf(const window::Window& control) { return static_cast<int>(control.Text().size()); }

int StepOf(int mode, int size) {
    switch (mode) {
        case step_mode::kUpByTwo: return 2;
        case step_mode::kUpBySize: return size;
        default: return 1;
    }
}

int ModeOf(int step) {
    switch (step) {
        case 1: return step_mode::kUpByOne;
        case 2: return step_mode::kUpByTwo;
        default: return step_mode::kUpBySize;
    }
}

}  // namespace

// The definition and its sample.

void ImprinterTextDialog::InitDefinition() {
    m_edDefinition.SetAllowedChars(std::string(m_pText->GetAllowedChars()));
    m_edDefinition.SetFont(m_font);
    m_stSample.SetFont(m_font);
    SetDefinition(m_pText->Format().substr(0, m_limits.definition));
    m_nInsertPos = m_strAccepted.size();
    m_edDefinition.Select(0, -1);
    m_edDefinition.LimitText(m_limits.definition);
    Item(m_ids.maximum).SetText(FormatText(IDS_MAXIMUM_STRING_LENGTH, m_limits.printed));
    FillComboFromTable(m_cbDateTime, m_notation.dateTimeEntries, 0);
}

// A single-line edit would report this as a change, and a multi-line one would not.
void ImprinterTextDialog::WriteDefinition(const std::string& text) {
    m_bWriting = true;
    m_edDefinition.SetText(text);
    m_bWriting = false;
}

// What the dialog writes itself is never taken back, but it gets the beep when it is too long.
void ImprinterTextDialog::SetDefinition(std::string text) {
    m_strAccepted = std::move(text);
    WriteDefinition(m_strAccepted);
    if (!m_bInitialising) OnChangeDefinition();
}

void ImprinterTextDialog::OnChangeDefinition() {
    UpdateSample();
    if (LengthOf(m_edDefinition) <= m_limits.definition && LengthOf(m_stSample) <= m_limits.printed) {
        m_strAccepted = m_edDefinition.Text();
        return;
    }
    window::SimpleBeep();
    WriteDefinition(m_strAccepted);
    m_edDefinition.SetCaret(std::max(m_limits.definition - 1, 0));
    m_nInsertPos = m_strAccepted.size();
    UpdateSample();
}

void ImprinterTextDialog::ShowSample(int reserved) {
    m_stSample.SetText(
        m_notation.render(m_edDefinition.Text(), m_edStart.Text(), Digits(), m_cbPrintWith.Selection()));
    ShowRemaining(Line::Definition);
    ShowRemaining(Line::Printed, reserved);
}

void ImprinterTextDialog::InsertAtCaret(std::string_view code) {
    std::string text = m_edDefinition.Text();
    text.insert(std::min(m_nInsertPos, text.size()), code);
    m_nInsertPos = text.size();
    SetDefinition(std::move(text));
}

void ImprinterTextDialog::InsertListedCode(const window::ComboBox& list, std::span<const PrintCode> codes) {
    ClearStatus();
    if (list.Selection() == window::ComboBox::kNone) return;
    const PrintCode& chosen = codes[list.Selection()];
    if (CheckRoom(static_cast<int>(chosen.code.size()), Line::Definition) &&
        CheckRoom(chosen.printedLength, Line::Printed)) {
        InsertAtCaret(chosen.code);
    }
}

int ImprinterTextDialog::ShowRemaining(Line line, int reserved) const {
    const bool printed = line == Line::Printed;
    const int remaining = printed ? ClampedDifference(m_limits.printed, LengthOf(m_stSample) + reserved)
                                  : ClampedDifference(m_limits.definition, LengthOf(m_edDefinition));
    Item(printed ? m_ids.sampleRoom : m_ids.definitionRoom).SetText(std::to_string(remaining));
    return remaining;
}

bool ImprinterTextDialog::CheckRoom(int count, Line line) {
    if (count <= ShowRemaining(line)) return true;
    ShowStatus(LoadText(IDS_NO_ROOM_TO_INSERT));
    return false;
}

void ImprinterTextDialog::ShowStatus(CText message) {
    Item(m_ids.status).SetText(message);
    m_bStatusShown = true;
    window::SimpleBeep();
}

void ImprinterTextDialog::ClearStatus() {
    if (m_bStatusShown) Item(m_ids.status).SetText(" ");
    m_bStatusShown = false;
}

// The page counter.

void ImprinterTextDialog::FillCounterLists() {
    FillComboFromTable(m_cbPrintWith, m_notation.layoutEntries, 0);

    for (int step = 1; step <= m_notation.largestStep; ++step) m_cbStep.Add(std::to_string(step), step);
    m_cbStep.SelectData(StepOf(m_pText->StepMode(), m_pText->StepSize()));

    for (int digits = 1; digits <= kMostDigits; ++digits) m_cbDigits.Add(DigitCountText(digits), digits - 1);
    const int stored = m_pText->DigitIndex();
    m_nLastDigits = stored < 0 ? kDefaultDigits - 1 : std::min(stored, kMostDigits - 1);
    m_cbDigits.Select(m_nLastDigits);
}

void ImprinterTextDialog::InitCounter() {
    m_edStart.SetRange(0, kLargestStartValue, box_unit::kCount);
    m_edStart.Attach();
    m_edStart.SetValue(static_cast<std::int32_t>(m_pText->StartValue()));
    m_edStart.FormatValue();

    SwitchCounter(m_pText->CounterCapable() && m_pText->CounterEnabled());
    if (!m_bCounter) {
        if (m_pText->CounterCapable()) RemoveCounterCodes();
    } else if (const CounterCodes codes = FindCounterCodes(); codes.count > 0) {
        m_cbPrintWith.Select(*codes.layout);
    } else if (m_limits.definition >= CounterCodeLength()) {
        SetDefinition(m_strAccepted.substr(0, m_limits.definition - CounterCodeLength()));
        m_nInsertPos = m_strAccepted.size();
        InsertDefaultCounterCode();
    }
}

void ImprinterTextDialog::SaveCounter() {
    m_pText->CounterEnabled() = m_bCounter;
    // The list may offer more digits than the scanner has, and the model would store those as none.
    if (const auto index = m_cbDigits.SelectedData()) {
        m_pText->DigitIndex() = std::min(*index, ClampedDifference(m_pText->GetDigitChoiceCount(), 1));
    }
    m_pText->StartValue() = m_edStart.ParseValue();
    // A stored step that the list does not offer stays.
    if (const auto step = m_cbStep.SelectedData()) {
        m_pText->StepMode() = ModeOf(*step);
        m_pText->StepSize() = *step;
    }
}

void ImprinterTextDialog::SwitchCounter(bool on) {
    m_bCounter = on;
    SetCheck(m_ids.counter, on);
    EnableCounterControls(on);
}

void ImprinterTextDialog::EnableCounterControls(bool enable) {
    EnableItems({m_ids.start, m_ids.digits, m_ids.step, m_ids.printWith}, enable);
}

void ImprinterTextDialog::OnCounterEnable() {
    if (!IsChecked(m_ids.counter)) {
        RemoveCounterCodes();
        SwitchCounter(false);
        ClearStatus();
    } else if (CheckRoom(CounterCodeLength(), Line::Definition) && CheckRoom(Digits(), Line::Printed)) {
        InsertCounterCode();
        SwitchCounter(true);
        ClearStatus();
    } else {
        SwitchCounter(false);
        UpdateSample();
    }
}

CounterCodes ImprinterTextDialog::FindCounterCodes() {
    CounterCodes codes = m_notation.findCounterCodes(m_edDefinition.Text());
    if (codes.count > 0) {
        m_nInsertPos = codes.firstPosition;
        m_strCounterCode = codes.first;
    }
    return codes;
}

void ImprinterTextDialog::RemoveCounterCodes() {
    const CounterCodes codes = FindCounterCodes();
    const std::size_t place = m_nInsertPos;
    SetDefinition(codes.textWithout);
    m_nInsertPos = place;
}

void ImprinterTextDialog::InsertCounterCode() {
    InsertAtCaret(m_notation.counterCodes[std::max(m_cbPrintWith.Selection(), 0)]);
}

void ImprinterTextDialog::InsertDefaultCounterCode() {
    m_cbPrintWith.Select(m_notation.defaultLayout);
    m_strCounterCode = m_notation.counterCodes[m_notation.defaultLayout];
    InsertAtCaret(m_strCounterCode);
}

// Puts a code for the present layout and digit count where the old one stood, or else the last code known.
bool ImprinterTextDialog::ReplaceCounterCode() {
    if (!m_bCounter) return false;
    RemoveCounterCodes();
    if (CheckRoom(CounterCodeLength(), Line::Definition)) {
        if (CheckRoom(Digits(), Line::Printed)) {
            m_nLastDigits = m_cbDigits.Selection();
            InsertCounterCode();
            return true;
        }
        m_cbDigits.Select(m_nLastDigits);
    }
    // The counter is on, so the definition gets its code back, even one that the user had deleted.
    InsertAtCaret(m_strCounterCode);
    return false;
}

void ImprinterTextDialog::OnCountChanged(const window::Edit& count, int truncatedMessage) {
    if (!m_bInitialising && ReplaceCounterCode()) FitToDigits(count, truncatedMessage);
}

void ImprinterTextDialog::FitToDigits(const window::Edit& count, int truncatedMessage) {
    count.LimitText(Digits());
    if (LengthOf(count) <= Digits()) return;
    count.SetText(LastCharacters(count.Text(), Digits()));
    ShowStatus(FormatText(truncatedMessage, Digits()));
}

bool ImprinterTextDialog::SettleCodes() {
    if (FindCounterCodes().count > 0) {
        if (!m_bCounter) RemoveCounterCodes();
    } else if (m_bCounter && CheckRoom(CounterCodeLength(), Line::Definition)) {
        InsertDefaultCounterCode();
    } else if (m_bCounter) {
        if (!AskOkCancel(LoadText(IDS_NO_ROOM_FOR_COUNTER))) return false;
        SwitchCounter(false);
    }
    return true;
}

}  // namespace zyv
