/*
 * Keeps the print text of a Canon imprinter within two limits: m_nRoom for the expanded text
 * alone, and m_nMaxChars for the text and the counter together. m_strPrefix holds the last
 * accepted text and m_nLastDigits the last accepted digit choice. UpdateSample and the counter
 * handlers test a change after it has been made, and put the accepted state back with a beep if it
 * does not fit.
 */
#include "ui/dialogs/text_dialog_canon.h"

#include <algorithm>

#include "platform/host/setting_values.h"
#include "ui/notation/endorser_fields.h"

namespace zyv {
namespace {

constexpr int kLongestLine = 72;
// What the sample's label can show.
constexpr int kSampleCharacters = 50;

}  // namespace

CTextDialogCanon::CTextDialogCanon(window::Handle owner)
    : EndorserTextDialog(IDD_CANON_TEXT_DEFINITION, IDR_CANON_INSERT_DATE, CanonDateTokenTable, owner) {
    // The choice is kept in a member because a change of unit refills the list and has to select
    // it again.
    On(window::Event::SelectionChanged, IDC_TEXT_IMPRINT_LEFT,
       [this] { m_nImprintLeft = m_cbImprintLeft.Selection(); });
}

void CTextDialogCanon::SetProperties(EndorserTextProperties* text, bool annotation) {
    EndorserTextDialog::SetProperties(text, annotation);
    m_nImprintLeft = text->LeftPrint();
    m_nRoom = text->GetRemainingChars(0);
    // A model that reports 80 is held to 72, and a negative number becomes 0.
    m_nMaxChars = std::clamp(text->GetMaxChars(), 0, kLongestLine);
    m_nLastDigits = text->DigitIndex();
}

void CTextDialogCanon::OnInitDialog() {
    EndorserTextDialog::OnInitDialog();
    FillImprintPositionList();
}

void CTextDialogCanon::SaveToProperties() {
    EndorserTextDialog::SaveToProperties();
    m_pText->LeftPrint() = m_nImprintLeft;
}

int CTextDialogCanon::HelpButtonTopic() const {
    return m_pText->Make() == make_name::kCanon ? help_id::kCanonTextDefinition : help_id::kTextDefinition;
}

void CTextDialogCanon::PlacePrintText() {
    if (std::ssize(m_strPrefix) + PrintedDigits() > m_nMaxChars) m_strPrefix = m_strPrefix.substr(0, m_nRoom);
    // A refused text is replaced by this one, so this one must fit.
    m_strPrefix = CutToPrintedLength(m_strPrefix, m_nRoom);
    m_edPrefix.SetText(m_strPrefix);
    // UpdateSample looks at the caret to choose which end to show. With the caret at the end, a
    // text of more than 50 characters opens showing its last part; only then does the caret go to
    // the start.
    m_edPrefix.SetCaret(static_cast<int>(m_strPrefix.size()));
    UpdateSample();
    m_edPrefix.SetCaret(0);
}

int CTextDialogCanon::PrintedLength() const {
    return static_cast<int>(ExpandCanonDateTokens(m_edPrefix.Text()).size());
}

void CTextDialogCanon::UpdateSample() {
    const bool refused = PrintedLength() > m_nRoom;
    if (refused) {
        RestorePrintText();
    } else {
        m_strPrefix = m_edPrefix.Text();
    }
    // Set after the restoring, so that InsertToken sees the outcome even if SetText leads back
    // into this method.
    m_bReverted = refused;

    // Someone who types far to the right wants to see the end.
    const std::string sample = SampleOf(ExpandCanonDateTokens(m_strPrefix));
    const bool showEnd = m_edPrefix.Selection().start > kSampleCharacters;
    m_stSample.SetText(showEnd ? LastCharacters(sample, kSampleCharacters) : sample);
}

void CTextDialogCanon::RestorePrintText() {
    m_edPrefix.Beep();
    // A caret at 6 in an accepted text of 20 goes back to 5, and one at or beyond the end goes to
    // the end. During an insertion the place noted by InsertToken is used unchanged.
    int caret = m_bInserting ? m_nInsertPos : m_edPrefix.Selection().start;
    const int length = static_cast<int>(m_strPrefix.size());
    if (caret >= length) {
        caret = length;
    } else if (caret > 1 && !m_bInserting) {
        --caret;  // back over the refused character
    }
    m_edPrefix.SetText(m_strPrefix);
    m_edPrefix.SetCaret(caret);
}

void CTextDialogCanon::InsertToken(std::string_view token) {
    m_bInserting = true;
    // Noted before the replacement, because RestorePrintText may need it while ReplaceSelectionBy
    // is still running.
    m_nInsertPos = m_edPrefix.Selection().start;
    const int caret = ReplaceSelectionBy(token);
    // After a refusal RestorePrintText has already placed the caret, and the returned position
    // belongs to the refused text.
    if (!m_bReverted) m_edPrefix.SetCaret(caret);
    m_bInserting = false;
}

void CTextDialogCanon::OnCounterSwitched() {
    // The box is already checked at this point, so refusing means clearing it. With 72 characters
    // allowed, a printed text of 66 and 8 digits leave -2.
    if (IsChecked(IDC_TEXT_COUNTER) && OffersDigitChoice() && GetRoomLeft() < 0) {
        m_edPrefix.Beep();
        SetCheck(IDC_TEXT_COUNTER, false);
        return;
    }
    EndorserTextDialog::OnCounterSwitched();
}

void CTextDialogCanon::OnDigitsChanged() {
    if (GetRoomLeft() < 0) {
        m_cbDigits.Select(m_nLastDigits);
        m_edPrefix.Beep();
        return;
    }
    // Recorded only for a choice that fits, so there is always one to go back to.
    m_nLastDigits = DigitIndex();
    EndorserTextDialog::OnDigitsChanged();
}

void CTextDialogCanon::FillImprintPositionList() const {
    m_cbImprintLeft.Clear();
    const int count = std::min(m_pText->HorzOffsetCount(), EndorserTextProperties::kMaxHorzOffsets);
    for (int index = 0; index < count; ++index) {
        m_cbImprintLeft.Add(FormatImprintPosition(m_pText->HorzOffset(index), m_nCurUnits, m_pText->Dpi()));
    }
    m_cbImprintLeft.Select(m_nImprintLeft);
}

}  // namespace zyv
