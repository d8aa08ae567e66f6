// CTextDialogCanon: the Text Definition dialog of a Canon imprinter. It adds the scanner's own date tokens
// and its print positions, and refuses whatever would make the text too long.
#pragma once

#include "ui/dialogs/endorser_text_dialog.h"

namespace zyv {

class CTextDialogCanon : public EndorserTextDialog {
public:
    explicit CTextDialogCanon(window::Handle owner);

    void SetProperties(EndorserTextProperties* text, bool annotation) override;

private:
    void OnInitDialog() override;
    void SaveToProperties() override;
    void OnHelp() override { m_pHelp->ShowTopic(help_id::kCanonTextDefinition); }
    int HelpButtonTopic() const override;

    void PlacePrintText() override;
    void UpdateSample() override;
    void InsertToken(std::string_view token) override;
    void OnCounterSwitched() override;
    void OnDigitsChanged() override;
    void OnUnitChanged() override { FillImprintPositionList(); }

    void RestorePrintText();
    int PrintedLength() const;
    // Negative when the text and the counter do not fit together.
    int GetRoomLeft() const { return m_nMaxChars - PrintedLength() - PrintedDigits(); }
    void FillImprintPositionList() const;

    window::ComboBox m_cbImprintLeft{*this, IDC_TEXT_IMPRINT_LEFT};
    int m_nImprintLeft = window::ComboBox::kNone;
    int m_nRoom = 0;      // for the text alone
    int m_nMaxChars = 0;  // for the text and the counter
    int m_nLastDigits = 0;
    int m_nInsertPos = 0;
    bool m_bInserting = false;
    bool m_bReverted = false;
};

}  // namespace zyv
