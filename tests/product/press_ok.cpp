// Linked to qmdscan's own code, this plays the user of the Advanced Properties sheet: it goes through every
// page and presses OK. It is no second process, because the emulator for 32-bit programs cannot start one.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>

#include "resources/sheet.h"

namespace {

constexpr UINT kPollMilliseconds = 200;

BOOL CALLBACK FindSheet(HWND window, LPARAM found) {
    if (!IsWindowVisible(window) || !GetDlgItem(window, IDC_SHEET_SELECTOR)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Timers are served by message loops, and the sheet's is the only one in the program.
void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND sheet = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindSheet, reinterpret_cast<LPARAM>(&sheet));
    if (!sheet) return;
    KillTimer(nullptr, timer);

    const HWND tree = GetDlgItem(sheet, IDC_SHEET_SELECTOR);
    for (HTREEITEM page = TreeView_GetRoot(tree); page; page = TreeView_GetNextSibling(tree, page)) {
        TreeView_SelectItem(tree, page);
        char caption[128] = {};
        GetDlgItemTextA(sheet, IDC_SHEET_CAPTION, caption, sizeof caption);
        std::printf("Visited: %s\n", caption);
    }
    PostMessageA(sheet, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(GetDlgItem(sheet, IDOK)));
}

[[maybe_unused]] const UINT_PTR g_timer = SetTimer(nullptr, 0, kPollMilliseconds, OnTimer);

}  // namespace
