// Opening and closing, the orientation, the font and the offsets.
#include "ui/dialogs/imprinter_text_dialog.h"

#include "platform/window/desktop.h"
#include "resources/pictures.h"

namespace zyv {
namespace {

using window::Event;

// Pairs a rotation code of the model with the picture that DrawOrientation shows for it. An
// entry's place in kRotations is also the place of its button in ImprinterControls::rotations, so
// the two must keep the same order and length.
struct Rotation {
    int code;
    int bitmapId;
};

// In the order of the buttons.
constexpr Rotation kRotations[] = {
    {char_rotation::k0, IDB_ORIENTATION_0},
    {char_rotation::k90, IDB_ORIENTATION_90},
    {char_rotation::k180, IDB_ORIENTATION_180},
    {char_rotation::k270, IDB_ORIENTATION_270},
};

// By unit.
constexpr int kRangeTexts[] = {IDS_OFFSET_RANGE_INCHES, IDS_OFFSET_RANGE_MM, IDS_OFFSET_RANGE_PIXELS};

// Of the characters' size and spacing.
constexpr int kFixedFont = 0;
constexpr int kNormalFont = 1;
constexpr int kEnlargedFont = 2;

// The Asian translations of the dialogs have other fonts, and so their frame lies elsewhere.
window::Rect PictureRect(std::string_view language) {
    constexpr int kWidth = 52;
    constexpr int kHeight = 68;
    // The pictures share one size, so only the top left corner varies: at(364, 165) gives a
    // rectangle that ends at 416, 233.
    const auto at = [](int x, int y) { return window::Rect{x, y, x + kWidth, y + kHeight}; };
    if (language == "CHS" || language == "CHT") return at(364, 165);
    if (language == "KOR" || language == "JPN") return at(428, 165);
    return at(363, 182);
}

}  // namespace

ImprinterTextDialog::ImprinterTextDialog(const ImprinterControls& ids, const ImprinterNotation& notation,
                                         int helpId, window::Handle owner)
    : Dialog(ids.dialog, owner), m_ids(ids), m_notation(notation), m_nHelpId(helpId) {
    // m_bWriting is set while the dialog itself changes the definition, and keeps such a change
    // from being handled as typing.
    On(Event::TextChanged, ids.definition, [this] {
        if (!m_bWriting) OnChangeDefinition();
    });
    // Going to the date list takes the focus from the edit, so the place for the chosen code is
    // noted on the way out.
    On(Event::FocusLost, ids.definition, [this] { m_nInsertPos = m_edDefinition.Selection().start; });
    On(Event::SelectionChanged, ids.dateTime,
       [this] { InsertListedCode(m_cbDateTime, m_notation.dateTimeCodes); });

    On(Event::Clicked, ids.counter, [this] { OnCounterEnable(); });
    On(Event::SelectionChanged, ids.printWith, [this] {
        ReplaceCounterCode();
        ClearStatus();
    });
    On(Event::SelectionChanged, ids.digits, [this] {
        ClearStatus();
        if (ReplaceCounterCode()) FitCountsToDigits();
    });
    On(Event::SelectionChanged, ids.step, [this] { ClearStatus(); });
    On(Event::TextChanged, ids.start, [this] { OnCountChanged(m_edStart, IDS_START_VALUE_TRUNCATED); });

    // The result is dropped here: after Cancel the text stays as typed, out of range, and OnOK
    // asks about it again.
    On(Event::FocusLost, ids.top, [this] { ValidateOffset(m_top, true); });
    On(Event::FocusLost, ids.left, [this] { ValidateOffset(m_left, true); });
    for (int unit = 0; unit < std::ssize(ids.units); ++unit) {
        On(Event::Clicked, ids.units[unit], [this, unit] {
            // Changing the unit asks nothing. The values are rewritten in the new unit, and one
            // that lies outside its limits is replaced by the limit.
            ShowOffsets(unit);
            ValidateOffsets(false);
        });
    }
    for (const int id : ids.rotations) On(Event::Clicked, id, [this] { DrawOrientation(); });
    On(Event::Clicked, ids.help, [this] { OnHelp(); });
}

void ImprinterTextDialog::SetProperties(EndorserBasicProperties* basic, EndorserTextProperties* text) {
    m_pBasic = basic;
    m_pText = text;
    m_limits = LimitsFor(text->GetRemainingChars(0));

    // m_nUnits indexes kRangeTexts and ids.units, so it must be 0 to 2. It is set before the
    // offsets because both are loaded in it.
    m_nUnits = length_unit::OrPixels(text->Units());
    m_left.offset = ImprinterOffset::Left(text->Dpi());
    m_left.offset.Load(text->Left(), m_nUnits);
    // The member starts out as a Left(0) offset, so a Top one has to replace it before the value
    // is loaded.
    m_top.offset = ImprinterOffset::Top(text->Dpi(), text->TopMax());
    m_top.offset.Load(text->Top(), m_nUnits);
}

void ImprinterTextDialog::OnInitDialog() {
    m_bInitialising = true;
    InitDefinition();
    InitAnnotation();
    InitOffsets();
    InitOrientation();
    InitFontChoice(m_ids.size, m_pText->CharMaxSizeCode(), m_pText->CharSize());
    InitFontChoice(m_ids.spacing, m_pText->CharMaxSpacing(), m_pText->CharSpacing());
    InitOwnControls();
    FillCounterLists();
    InitCounter();
    m_bInitialising = false;
    // The definition is taken up only now, with the lists, the counter and the offsets in place
    // and m_bInitialising down again.
    OnChangeDefinition();
}

void ImprinterTextDialog::OnOK() {
    // The offsets must be validated before saving, because SaveToProperties takes them from the
    // offset objects and not from the edits.
    if (!SettleCodes() || !ValidateOffsets(true)) return;
    SaveToProperties();
    EndDialog(Result::Ok);
}

void ImprinterTextDialog::SaveToProperties() {
    m_pBasic->AnnotationSides() = CheckedAnnotationSides();
    m_pText->Format() = m_edDefinition.Text().substr(0, m_limits.definition);
    // Without annotation the left offset is neither shown nor validated, so the model keeps the
    // value it has.
    if (m_pBasic->AnnotationCapable()) m_pText->Left() = m_left.offset.Text(m_nUnits);
    m_pText->Top() = m_top.offset.Text(m_nUnits);
    m_pText->Units() = m_nUnits;
    SaveCounter();
    if (m_pText->RotationCapable()) m_pText->Rotation() = CheckedRotation();
    m_pText->CharSize() = FontChoiceValue(m_ids.size, m_pText->CharMaxSizeCode());
    m_pText->CharSpacing() = FontChoiceValue(m_ids.spacing, m_pText->CharMaxSpacing());
}

bool ImprinterTextDialog::AskOkCancel(CText text) const {
    return Confirm(text, LoadText(IDS_INVALID_INPUT), window::Icon::Stop);
}

// The annotated sides.

void ImprinterTextDialog::InitAnnotation() const {
    using namespace annotation_sides;
    const bool capable = m_pBasic->AnnotationCapable();
    // Where the scanner cannot annotate, both boxes start clear whatever the model holds, and OK
    // then stores kNone.
    const int sides = capable ? m_pBasic->AnnotationSides() : kNone;
    EnableItems({m_ids.front, m_ids.back, m_ids.left}, capable);
    SetCheck(m_ids.front, sides == kFront || sides == kBoth);
    SetCheck(m_ids.back, sides == kBack || sides == kBoth);
}

int ImprinterTextDialog::CheckedAnnotationSides() const {
    using namespace annotation_sides;
    if (IsChecked(m_ids.front)) return IsChecked(m_ids.back) ? kBoth : kFront;
    return IsChecked(m_ids.back) ? kBack : kNone;
}

// The characters.

void ImprinterTextDialog::InitOrientation() const {
    const bool capable = m_pText->RotationCapable();
    for (std::size_t i = 0; i < m_ids.rotations.size(); ++i) {
        const int code = kRotations[i].code;
        Item(m_ids.rotations[i]).Enable(capable && (m_pText->RotationCaps() & code));
        // The model's value could match more than one code. CheckedRotation stops returning 0 once
        // a button is checked, so only the first match is checked.
        SetCheck(m_ids.rotations[i], capable && (m_pText->Rotation() & code) && CheckedRotation() == 0);
    }
}

int ImprinterTextDialog::CheckedRotation() const {
    for (std::size_t i = 0; i < m_ids.rotations.size(); ++i) {
        if (IsChecked(m_ids.rotations[i])) return kRotations[i].code;
    }
    // InitOrientation depends on 0 standing for no checked button.
    return 0;
}

// Runs on painting as well as on a click on a rotation button, so the picture comes back after the
// window was covered and follows a new choice at once.
void ImprinterTextDialog::DrawOrientation() const {
    for (const Rotation& rotation : kRotations) {
        if (rotation.code == CheckedRotation())
            DrawBitmap(rotation.bitmapId, PictureRect(m_pText->Language()));
    }
}

void ImprinterTextDialog::InitFontChoice(ImprinterControls::FontChoice buttons, int maximum,
                                         int value) const {
    if (maximum == kFixedFont) {
        EnableItems({buttons.normal, buttons.enlarged}, false);
    } else {
        // A value other than kEnlargedFont, even 0, checks the normal button, so one of the two is
        // chosen.
        SetCheck(value == kEnlargedFont ? buttons.enlarged : buttons.normal);
    }
}

int ImprinterTextDialog::FontChoiceValue(ImprinterControls::FontChoice buttons, int maximum) const {
    // The buttons are not read for a fixed font, since InitFontChoice gave neither of them a
    // check.
    if (maximum == kFixedFont) return kFixedFont;
    return IsChecked(buttons.enlarged) ? kEnlargedFont : kNormalFont;
}

// The offsets.

void ImprinterTextDialog::InitOffsets() {
    SetCheck(m_ids.units[m_nUnits]);
    ShowOffsets(m_nUnits);
    // A maximum of 0 leaves nothing to choose, so the edit is shut.
    m_top.edit.Enable(m_pText->TopMax() != 0);
}

void ImprinterTextDialog::ShowOffsets(int unit) {
    // Later parsing reads m_nUnits, so it has to change together with the texts. These come from
    // the offset objects, and whatever stood in the edits is overwritten.
    m_nUnits = unit;
    m_top.edit.AllowDecimalPoint(unit == length_unit::kInches);
    m_left.edit.AllowDecimalPoint(unit == length_unit::kInches);
    Item(m_ids.topRange).SetText(FormatText(kRangeTexts[unit], m_top.offset.MaximumText(unit).c_str()));
    m_top.edit.SetText(m_top.offset.Text(unit));
    if (m_pBasic->AnnotationCapable()) m_left.edit.SetText(m_left.offset.Text(unit));
}

// False when the user wants to correct the value.
bool ImprinterTextDialog::ValidateOffset(OffsetField& field, bool interactive) {
    // The text is judged in the current unit, so m_nUnits must be the unit that the edit shows.
    const auto check = field.offset.Parse(field.edit.Text(), m_nUnits);
    if (check == ImprinterOffset::Check::Within) return true;

    const bool below = check == ImprinterOffset::Check::Below;
    if (interactive) {
        const std::string limit =
            (below ? field.offset.MinimumText(m_nUnits) : field.offset.MaximumText(m_nUnits)) + " " +
            UnitName(m_nUnits);
        const std::string reason = FormatText(below ? field.belowMessage : field.aboveMessage, limit.c_str());
        window::SimpleBeep();
        // OK accepts the limit in place of the entry and goes on to the replacement below. Cancel
        // leaves the edit as it is.
        if (!AskOkCancel(FormatText(IDS_ENTRY_EXCEEDS_LIMITS, reason.c_str()))) return false;
    }
    if (below) {
        field.offset.SetToMinimum();
    } else {
        field.offset.SetToMaximum(m_nUnits);
    }
    field.edit.SetText(field.offset.Text(m_nUnits));
    return true;
}

bool ImprinterTextDialog::ValidateOffsets(bool interactive) {
    // A Cancel for the left offset ends the check before the top one is looked at. Without
    // annotation the left edit is never filled, so it is passed over.
    if (m_pBasic->AnnotationCapable() && !ValidateOffset(m_left, interactive)) return false;
    return ValidateOffset(m_top, interactive);
}

}  // namespace zyv
