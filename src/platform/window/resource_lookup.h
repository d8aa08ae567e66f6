// Finds resources in the host's localized library, and in the module itself when that lacks them.
#pragma once

#include <string>

struct HINSTANCE__;

namespace zyv::window {

// Empty for an id that no string table has.
std::string LoadText(int stringId);

std::string DialogCaption(int dialogId);

// `type` is one of Windows' RT_ constants.
HINSTANCE__* ModuleWithResource(const char* type, int id);

}  // namespace zyv::window
