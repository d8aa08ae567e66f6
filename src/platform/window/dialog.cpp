#include "platform/window/dialog.h"

#include <windows.h>

#include <algorithm>
#include <utility>

namespace zyv::window {
namespace {

constexpr int kHelpCommand = 57670;

}  // namespace

Dialog::Result Dialog::DoModal() {
    const HWND owner = GetAncestor(IsWindow(m_owner) ? m_owner : GetActiveWindow(), GA_ROOT);
    const bool ownerWasEnabled = owner && owner != GetDesktopWindow() && IsWindowEnabled(owner);
    m_result.reset();

    if (Create(owner) && !IsClosing()) {
        if (ownerWasEnabled) EnableWindow(owner, FALSE);
        CentreOver(owner);
        ShowWindow(GetHandle(), SW_SHOWNORMAL);
        RunMessageLoop();
        // Before the dialog goes, or Windows would activate another program.
        if (ownerWasEnabled) EnableWindow(owner, TRUE);
    }
    EndDialog(Result::NotShown);
    Destroy();

    if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
    return *m_result;
}

void Dialog::CentreOver(Handle owner) const {
    MONITORINFO monitor{sizeof monitor};
    if (!GetMonitorInfoA(MonitorFromWindow(owner ? owner : GetHandle(), MONITOR_DEFAULTTOPRIMARY), &monitor))
        return;
    const RECT& screen = monitor.rcWork;
    RECT area = screen;
    if (IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &area);

    const Rect own = ScreenRect();
    const LONG x = std::min((area.left + area.right - own.Width()) / 2, screen.right - own.Width());
    const LONG y = std::min((area.top + area.bottom - own.Height()) / 2, screen.bottom - own.Height());
    SetWindowPos(GetHandle(), nullptr, std::max(x, screen.left), std::max(y, screen.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Dialog::RunMessageLoop() {
    while (!IsClosing() && GetHandle()) {
        MSG message{};
        const BOOL received = GetMessageA(&message, nullptr, 0, 0);
        if (received <= 0) {
            // The host is quitting: its own loop must hear of it too.
            if (received == 0) PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        bool swallowed = false;
        if (message.message == WM_KEYDOWN && GetAncestor(message.hwnd, GA_ROOT) == GetHandle()) {
            Guarded([&] { swallowed = OnKeyDown(static_cast<unsigned>(message.wParam)); });
        }
        if (!swallowed && !IsDialogMessageA(GetHandle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    EndDialog(Result::Cancel);
}

void Dialog::OnOK() {
    UpdateData(Transfer::FromControls);
    EndDialog(Result::Ok);
}

void Dialog::EndDialog(Result result) {
    if (m_result) return;
    m_result = result;
    // The loop may be waiting: a sent message does not wake it.
    if (GetHandle()) PostMessageA(GetHandle(), WM_NULL, 0, 0);
}

void Dialog::Fail(std::exception_ptr failure) {
    if (!m_failure) m_failure = std::move(failure);
    EndDialog(Result::Cancel);
}

std::optional<std::intptr_t> Dialog::OnMessage(const Message& message) {
    if (const auto result = DialogBase::OnMessage(message)) return result;
    if (message.id == WM_INITDIALOG) return TRUE;
    if (message.id == WM_HELP) {
        OnHelp();
        return TRUE;
    }
    if (message.id != WM_COMMAND || HIWORD(message.wParam) != BN_CLICKED || IsClosing()) return std::nullopt;

    switch (LOWORD(message.wParam)) {
        case IDOK: OnOK(); return 0;
        case IDCANCEL: OnCancel(); return 0;
        case IDHELP:
        case kHelpCommand: OnHelp(); return 0;
        default: return std::nullopt;
    }
}

}  // namespace zyv::window
