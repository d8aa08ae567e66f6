/*
 * Picks the module that holds a resource, and reads texts and dialog captions from it.
 * DialogCaption parses the raw template in memory, so no dialog has to be created to learn its
 * title.
 */
#include "platform/window/resource_lookup.h"

#include <windows.h>

#include <cwchar>

#include "platform/host/resources.h"
#include "platform/os/library.h"

namespace zyv::window {
namespace {

// A template's menu and class are each an ordinal behind a marker, or a text.
const wchar_t* SkipNameOrOrdinal(const wchar_t* field) {
    constexpr wchar_t kOrdinalMarker = 0xFFFF;
    // An absent field is a single zero word, which counts as an empty text: length 0 plus 1 skips
    // it.
    return field + (*field == kOrdinalMarker ? 2 : std::wcslen(field) + 1);
}

}  // namespace

std::string LoadText(int stringId) {
    return ResourceText(stringId, os::ModuleString(g_hModuleInstance, stringId));
}

std::string DialogCaption(int dialogId) {
    const HINSTANCE module = ModuleWithResource(RT_DIALOG, dialogId);
    const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(dialogId), RT_DIALOG);
    if (!resource) return {};

    constexpr wchar_t kExtendedSignature = 0xFFFF;
    constexpr int kHeaderWords = 9;
    constexpr int kExtendedHeaderWords = 13;
    const auto* words = static_cast<const wchar_t*>(LockResource(LoadResource(module, resource)));
    // The second word tells an extended template from a plain one. The menu field follows the
    // fixed header, then the class, then the title.
    const wchar_t* menu = words + (words[1] == kExtendedSignature ? kExtendedHeaderWords : kHeaderWords);
    const wchar_t* title = SkipNameOrOrdinal(SkipNameOrOrdinal(menu));

    char caption[kMaxPath] = {};
    // The last byte is withheld from the conversion and stays zero, so `caption` is terminated in
    // any case.
    WideCharToMultiByte(CP_ACP, 0, title, -1, caption, sizeof caption - 1, nullptr, nullptr);
    return caption;
}

HINSTANCE__* ModuleWithResource(const char* type, int id) {
    const auto localized = static_cast<HINSTANCE>(g_hResourceModule);
    return FindResourceA(localized, MAKEINTRESOURCEA(id), type) ? localized
                                                                : static_cast<HINSTANCE>(g_hModuleInstance);
}

}  // namespace zyv::window
