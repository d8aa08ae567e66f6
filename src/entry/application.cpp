#include "entry/application.h"

#include <utility>

#include "platform/host/config.h"
#include "platform/host/resources.h"
#include "platform/os/library.h"
#include "platform/status.h"

namespace zyv {

bool CZyvScsiApp::InitInstance() {
    g_hModuleInstance = os::ModuleContaining(&g_hModuleInstance);
    g_hResourceModule = g_hModuleInstance;

    void* localized = nullptr;
    if (TXR_Open(g_hModuleInstance, "", &g_hLocalizedResources) == status::kOk &&
        TXR_GetResourceHandle(g_hLocalizedResources, &localized) == status::kOk && localized) {
        g_hResourceModule = localized;
    }
    SetHelpFilePath();
    return true;
}

int CZyvScsiApp::ExitInstance() {
    if (g_hLocalizedResources != 0) TXR_Close(std::exchange(g_hLocalizedResources, 0));
    g_hResourceModule = g_hModuleInstance;
    return status::kOk;
}

void CZyvScsiApp::SetHelpFilePath() {
    const std::string language = HostLanguage();
    const bool english = language == kEnglish;
    const host::ConfigPath product = host::ConfigPath::Product();

    std::string folder;
    if ((product / "1.0\\HelpPath").Read("DEFAULT", folder) != status::kOk) return;

    std::string file;
    if ((product / (english ? "Vendor" : "Vendor\\" + language)).Read("OEMHELPFILE", file) != status::kOk) {
        file = english ? "REXHELP.chm" : "REXHELP_" + language + ".chm";
    }
    const std::string path = folder + "\\" + file;
    if (path.size() < sizeof g_szHelpFilePath) CopyText(g_szHelpFilePath, path);
}

}  // namespace zyv
