// cKodakTextDef: the Text Controls dialog of the Kodak i5200V and i5600V, whose imprinter takes one counter
// code and one date code at most.
#pragma once

#include "ui/dialogs/imprinter_text_dialog.h"

namespace zyv {

class cKodakTextDef : public ImprinterTextDialog {
public:
    explicit cKodakTextDef(window::Handle owner);

private:
    Limits LimitsFor(int room) const override;
    void InitOwnControls() override;
    void UpdateSample() override;
    bool SettleCodes() override;

    bool CheckAtMostOne(int codes) const;
};

}  // namespace zyv
