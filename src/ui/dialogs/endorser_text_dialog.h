// What the two Text Definition dialogs of the endorser page share: the offsets with their unit, the page
// counter, the insert menu and the checks. Only OK writes into the model, and only when every check passes.
#pragma once

#include <span>

#include "platform/window/dialog.h"
#include "resources/endorser.h"
#include "ui/controls/filtered_edit.h"
#include "ui/help_viewer.h"
#include "ui/models/endorser_text_properties.h"
#include "ui/notation/date_tokens.h"

namespace zyv {

class EndorserTextDialog : public window::Dialog {
public:
    // Before DoModal. `annotation` says whether electronic annotation is selected.
    virtual void SetProperties(EndorserTextProperties* text, bool annotation);

    const HelpViewer* m_pHelp = nullptr;

protected:
    EndorserTextDialog(int templateId, int menuId, std::span<const DateToken> tokens, window::Handle owner);

    void OnInitDialog() override;
    void DoDataExchange(window::DataExchange& exchange) override;
    virtual void SaveToProperties();

    // On opening, once the counter's controls are set.
    virtual void PlacePrintText() = 0;
    virtual void UpdateSample() = 0;
    virtual void InsertToken(std::string_view token);
    virtual void OnCounterSwitched();
    virtual void OnDigitsChanged();
    virtual void OnUnitChanged() {}
    virtual int HelpButtonTopic() const { return help_id::kTextDefinition; }

    // Answers where the caret belongs afterwards.
    int ReplaceSelectionBy(std::string_view token);
    // The label's text for an expanded print text, with the counter when that is on.
    std::string SampleOf(std::string_view expanded) const;
    int DigitIndex() const;
    int Digits() const { return m_pText->GetDigitChoice(DigitIndex()); }
    // 0 while the counter is off.
    int PrintedDigits() const { return IsChecked(IDC_TEXT_COUNTER) ? Digits() : 0; }
    bool OffersDigitChoice() const { return m_pText->GetDigitChoiceCount() > 1; }

    EndorserTextProperties* m_pText = nullptr;
    std::string m_strPrefix;
    int m_nCurUnits = length_unit::kInches;  // in which the offset fields show their numbers

    CFilteredEdit m_edPrefix{*this, IDC_TEXT_PREFIX, filter::kDigits | filter::kLetters};
    window::ComboBox m_cbDigits{*this, IDC_TEXT_DIGITS};
    window::Control m_stSample{*this, IDC_TEXT_SAMPLE};

private:
    void OnOK() override;
    void ShowInsertMenu(int menuId) const;

    void FillStepList() const;
    void FillDigitList() const;
    void ApplyDigitLimit() const;
    void EnableCounterControls() const;
    void OnStartChanged();
    bool ValidateStartValue() const;

    void ChangeUnit(int unit);
    void AllowDecimalPointForInches();
    bool ValidateOffset(const window::Edit& field, float maximum, int decimalMessage, int wholeMessage) const;
    bool ValidateTopOffset() const;
    bool ValidateLeftOffset() const;
    void Complain(CText text) const;

    bool m_bAnnotation = false;
    bool m_bOpen = false;  // the fields are filled, so a change is the user's
    bool m_bCounter = false;
    std::string m_strTop;
    std::string m_strLeft;
    std::string m_strStart;

    CFilteredEdit m_edTop{*this, IDC_TEXT_TOP, filter::kDigits};
    CFilteredEdit m_edLeft{*this, IDC_TEXT_LEFT, filter::kDigits};
    window::Edit m_edStart{*this, IDC_TEXT_START};
    window::ComboBox m_cbStep{*this, IDC_TEXT_STEP};
    window::Button m_btnInsert{*this, IDC_TEXT_INSERT};
};

}  // namespace zyv
