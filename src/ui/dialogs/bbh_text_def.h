// cBbhTextDef: the Text Controls dialog of a B+H imprinter. It adds special characters and what patch
// sheets do to the counter.
#pragma once

#include "resources/imprinter.h"
#include "ui/dialogs/imprinter_text_dialog.h"

namespace zyv {

class cBbhTextDef : public ImprinterTextDialog {
public:
    explicit cBbhTextDef(window::Handle owner);

private:
    Limits LimitsFor(int room) const override;
    void InitOwnControls() override;
    void EnableCounterControls(bool enable) override;
    void FitCountsToDigits() override;
    void SaveToProperties() override;

    void EnablePatchControls(bool counterOn) const;

    window::ComboBox m_cbSpecial{*this, IDC_BBH_TEXT_SPECIAL};
    window::ComboBox m_cbIncrementPatch{*this, IDC_BBH_TEXT_INCREMENT_PATCH};
    window::ComboBox m_cbResetPatch{*this, IDC_BBH_TEXT_RESET_PATCH};
    CFilteredEdit m_edResetCount{*this, IDC_BBH_TEXT_RESET_COUNT, filter::kDigits};
};

}  // namespace zyv
