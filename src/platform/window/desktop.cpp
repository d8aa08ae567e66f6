#include "platform/window/desktop.h"

#include <windows.h>

#include "platform/os/library.h"
#include "platform/os/replaceable.h"

namespace zyv::window {
namespace {

os::Replaceable<Desktop> g_desktop;

void* OpenHelpViewer() {
    char folder[kMaxPath] = {};
    if (GetSystemDirectoryA(folder, sizeof folder - 1) == 0) return nullptr;
    return os::OpenLibrary(std::string(folder) + "\\hhctrl.ocx");
}

}  // namespace

void Desktop::Beep() {
    constexpr UINT kSimpleBeep = 0xFFFFFFFF;
    MessageBeep(kSimpleBeep);
}

void Desktop::ShowHelpContext(Handle owner, CText helpFile, int context) {
    constexpr UINT kHelpContextCommand = 15;
    // Never unloaded: the viewer's window can outlive the dialog.
    static void* const viewer = OpenHelpViewer();
    if (!viewer) return;

    HWND(WINAPI * htmlHelp)(HWND, LPCSTR, UINT, DWORD_PTR) = nullptr;
    os::FindFunction(viewer, "HtmlHelpA", htmlHelp);
    if (htmlHelp) htmlHelp(owner, helpFile.c_str(), kHelpContextCommand, context);
}

Desktop& CurrentDesktop() { return g_desktop.Get(); }

void ReplaceDesktop(Desktop* replacement) { g_desktop.Replace(replacement); }

}  // namespace zyv::window
