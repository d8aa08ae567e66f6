// CAboutDialog: the about text in a window of its own.
#pragma once

#include "platform/window/dialog.h"

namespace zyv {

class ZyvScsiAboutInfo;

class CAboutDialog : public window::Dialog {
public:
    CAboutDialog(const ZyvScsiAboutInfo& about, window::Handle owner);

private:
    void OnInitDialog() override;
    void OnHelp() override;

    const ZyvScsiAboutInfo& m_about;
};

}  // namespace zyv
