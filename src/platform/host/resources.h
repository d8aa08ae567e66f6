// Where the module's dialogs, strings and help come from. The application object sets this up at load.
#pragma once

#include <string>

#include "platform/host/host_api.h"
#include "platform/text.h"

namespace zyv {

inline constexpr char kEnglish[] = "ENU";

extern void* g_hModuleInstance;
extern host::ResourcesHandle g_hLocalizedResources;
// The localized library when the host has one, else the module itself.
extern void* g_hResourceModule;
extern char g_szHelpFilePath[kMaxPath];

// The host's three-letter language code; English when it does not tell.
std::string HostLanguage();

// A text of the string table, or `fallback` when the resource module has none of that id.
std::string ResourceText(unsigned id, CText fallback = "");

}  // namespace zyv
