/*
 * Gives the endorser text dialog its general date tokens and a sample of the expanded text, cut to
 * the room that the counter leaves.
 */
#include "ui/dialogs/text_dialog.h"

#include "ui/controls/control_texts.h"

namespace zyv {

CTextDialog::CTextDialog(window::Handle owner)
    : EndorserTextDialog(IDD_TEXT_DEFINITION, IDR_INSERT_DATE, DateTokenTable, owner) {}

void CTextDialog::OnInitDialog() {
    constexpr std::size_t kLongestTooltip = 79;
    EndorserTextDialog::OnInitDialog();
    SetTooltip(IDC_TEXT_INSERT, LoadText(IDS_INSERT_TOOLTIP).substr(0, kLongestTooltip));
}

void CTextDialog::DoDataExchange(window::DataExchange& exchange) {
    EndorserTextDialog::DoDataExchange(exchange);
    exchange.Text(IDC_TEXT_PREFIX, m_strPrefix);
}

void CTextDialog::UpdateSample() {
    std::string expanded = ExpandDateTokens(m_edPrefix.Text());
    const int room = m_pText->GetRemainingChars(PrintedDigits());
    // The expanded text is measured, not the tokens: with room for 10, an expansion of 14
    // characters loses its last 4 in the sample.
    if (std::ssize(expanded) > room) {
        expanded.resize(room);
        m_edPrefix.Beep();
    }
    m_stSample.SetText(SampleOf(expanded));
}

}  // namespace zyv
