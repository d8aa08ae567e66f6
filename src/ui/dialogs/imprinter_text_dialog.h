// What the two Text Controls dialogs of the imprinter page share: the print string with its sample and its
// counter code, the offsets, the orientation and the font. Only OK writes into the models, and only when
// every check passes.
#pragma once

#include <array>
#include <span>

#include "platform/window/dialog.h"
#include "ui/controls/control_texts.h"
#include "ui/controls/filtered_edit_box.h"
#include "ui/help_viewer.h"
#include "ui/models/endorser_basic_properties.h"
#include "ui/models/endorser_text_properties.h"
#include "ui/notation/imprinter_offset.h"
#include "ui/notation/print_sample.h"

namespace zyv {

// The controls that both dialogs have, each under ids of its own.
struct ImprinterControls {
    struct FontChoice {
        int normal, enlarged;
    };

    int dialog, help, status;
    int definition, definitionRoom, sample, sampleRoom, maximum, dateTime;
    int counter, printWith, start, step, digits;
    int top, topRange, left, front, back;
    std::array<int, 3> units;      // inches, millimetres, pixels
    std::array<int, 4> rotations;  // 0, 90, 180 and 270 degrees
    FontChoice size, spacing;
};

// A make's print strings, and the entries of the lists that go with them.
struct ImprinterNotation {
    std::string (*render)(std::string_view definition, std::string_view counter, int digits, int layout);
    CounterCodes (*findCounterCodes)(std::string_view definition);
    std::span<const std::string_view> counterCodes;  // by layout
    std::span<const ComboEntry> layoutEntries;
    int defaultLayout;
    std::span<const PrintCode> dateTimeCodes;
    std::span<const ComboEntry> dateTimeEntries;
    int largestStep;
};

class ImprinterTextDialog : public window::Dialog {
public:
    // Before DoModal.
    void SetProperties(EndorserBasicProperties* basic, EndorserTextProperties* text);

    const HelpViewer* m_pHelp = nullptr;

protected:
    struct Limits {
        int definition = 0;
        int printed = 0;
    };

    ImprinterTextDialog(const ImprinterControls& ids, const ImprinterNotation& notation, int helpId,
                        window::Handle owner);

    // From the room that the model reports.
    virtual Limits LimitsFor(int room) const = 0;
    // On opening, before the counter is switched on or off.
    virtual void InitOwnControls() = 0;
    virtual void UpdateSample() { ShowSample(0); }
    virtual void EnableCounterControls(bool enable);
    virtual void FitCountsToDigits() { FitToDigits(m_edStart, IDS_START_VALUE_TRUNCATED); }
    // On OK: makes the counter code agree with the check box. False keeps the dialog open.
    virtual bool SettleCodes();
    virtual void SaveToProperties();

    // `reserved` characters of the printed line are spoken for, though the sample does not show them.
    void ShowSample(int reserved);
    // Also moves the insertion point to the first code.
    CounterCodes FindCounterCodes();
    void InsertListedCode(const window::ComboBox& list, std::span<const PrintCode> codes);
    // The handler for a change of an edit that holds a counter value.
    void OnCountChanged(const window::Edit& count, int truncatedMessage);
    void FitToDigits(const window::Edit& count, int truncatedMessage);
    int Digits() const { return m_cbDigits.Selection() + 1; }
    // True for OK.
    bool AskOkCancel(CText text) const;

    const ImprinterControls& m_ids;
    EndorserTextProperties* m_pText = nullptr;
    CFilteredEdit m_edDefinition{*this, m_ids.definition, filter::kDigits | filter::kLetters};
    filteredEditBox m_edStart{*this, m_ids.start};
    window::ComboBox m_cbPrintWith{*this, m_ids.printWith};

private:
    enum class Line { Definition, Printed };

    struct OffsetField {
        CFilteredEdit edit;
        int belowMessage;
        int aboveMessage;
        ImprinterOffset offset = ImprinterOffset::Left(0);
    };

    void OnInitDialog() override;
    void OnOK() override;
    void OnHelp() override { m_pHelp->ShowTopic(m_nHelpId); }
    void OnPaint() override { DrawOrientation(); }

    // imprinter_text_dialog.cpp
    void InitAnnotation() const;
    void InitOrientation() const;
    void InitFontChoice(ImprinterControls::FontChoice buttons, int maximum, int value) const;
    int FontChoiceValue(ImprinterControls::FontChoice buttons, int maximum) const;
    int CheckedRotation() const;
    int CheckedAnnotationSides() const;
    void DrawOrientation() const;
    void InitOffsets();
    void ShowOffsets(int unit);
    bool ValidateOffset(OffsetField& field, bool interactive);
    bool ValidateOffsets(bool interactive);

    // imprinter_print_string.cpp
    void InitDefinition();
    void WriteDefinition(const std::string& text);
    void SetDefinition(std::string text);
    void OnChangeDefinition();
    void InsertAtCaret(std::string_view code);
    int ShowRemaining(Line line, int reserved = 0) const;
    bool CheckRoom(int count, Line line);
    void ShowStatus(CText message);
    void ClearStatus();
    void FillCounterLists();
    void InitCounter();
    void SaveCounter();
    void SwitchCounter(bool on);
    void OnCounterEnable();
    int CounterCodeLength() const { return static_cast<int>(m_notation.counterCodes.front().size()); }
    void InsertCounterCode();
    void InsertDefaultCounterCode();
    void RemoveCounterCodes();
    bool ReplaceCounterCode();

    const ImprinterNotation& m_notation;
    const int m_nHelpId;
    EndorserBasicProperties* m_pBasic = nullptr;
    window::Font m_font{"Courier New", 9};
    window::Control m_stSample{*this, m_ids.sample};
    window::ComboBox m_cbDateTime{*this, m_ids.dateTime};
    window::ComboBox m_cbStep{*this, m_ids.step};
    window::ComboBox m_cbDigits{*this, m_ids.digits};
    OffsetField m_top{{*this, m_ids.top, filter::kDigits}, IDS_TOP_BELOW_MINIMUM, IDS_TOP_ABOVE_MAXIMUM};
    OffsetField m_left{{*this, m_ids.left, filter::kDigits}, IDS_LEFT_BELOW_MINIMUM, IDS_LEFT_ABOVE_MAXIMUM};

    Limits m_limits;
    std::string m_strAccepted;     // comes back when an edit of the definition breaks a limit
    std::string m_strCounterCode;  // the first one found, or the one inserted by default
    std::size_t m_nInsertPos = 0;
    int m_nUnits = length_unit::kInches;
    int m_nLastDigits = 0;  // the last index of the digits list for which there was room
    bool m_bCounter = false;
    bool m_bInitialising = false;
    bool m_bWriting = false;  // the dialog itself is changing the definition
    bool m_bStatusShown = false;
};

}  // namespace zyv
