/*
 * Keeps the module's resource handles as shared globals, and reads the language code and the
 * string table through them.
 */
#include "platform/host/resources.h"

#include "platform/os/library.h"
#include "platform/status.h"

namespace zyv {

void* g_hModuleInstance = nullptr;
host::ResourcesHandle g_hLocalizedResources = 0;
void* g_hResourceModule = nullptr;
char g_szHelpFilePath[kMaxPath] = {};

std::string HostLanguage() {
    constexpr std::uint32_t kAbbreviatedName = 3;
    constexpr std::size_t kCodeLength = 3;
    char locale[6] = {};
    if (TXR_GetTargetLocaleString(g_hLocalizedResources, locale, sizeof locale, kAbbreviatedName) !=
        status::kOk) {
        return kEnglish;
    }
    // Anything after the third letter is dropped: "ENUX" would give "ENU".
    return std::string(TextOf(locale).substr(0, kCodeLength));
}

std::string ResourceText(unsigned id, CText fallback) {
    const std::string text = os::ModuleString(g_hResourceModule, id);
    // An entry that is present but empty also gives the fallback.
    return text.empty() ? fallback.c_str() : text;
}

}  // namespace zyv
