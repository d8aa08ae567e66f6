// CTextDialog: the Text Definition dialog of every endorser but Canon's. A text that is too long is
// accepted, and shown cut in the sample.
#pragma once

#include "ui/dialogs/endorser_text_dialog.h"

namespace zyv {

class CTextDialog : public EndorserTextDialog {
public:
    explicit CTextDialog(window::Handle owner);

private:
    void OnInitDialog() override;
    void DoDataExchange(window::DataExchange& exchange) override;
    void OnHelp() override { m_pHelp->ShowTopic(help_id::kTextDefinition); }
    void PlacePrintText() override { UpdateSample(); }
    void UpdateSample() override;
};

}  // namespace zyv
