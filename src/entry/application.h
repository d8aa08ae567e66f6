// CZyvScsiApp: what the module does when it is loaded and unloaded.
#pragma once

namespace zyv {

class CZyvScsiApp {
public:
    // Opens the host's localized resources and finds the help file. Never fails.
    bool InitInstance();
    int ExitInstance();

private:
    static void SetHelpFilePath();
};

}  // namespace zyv
