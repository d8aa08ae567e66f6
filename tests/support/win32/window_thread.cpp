/*
 * Runs a modal function on its own thread and lets a test act inside its message loop, one action
 * at a time. Do stores the action, posts a message to a mailbox window of that thread and sleeps.
 * The mailbox runs the action, and its timer reports when the loop has nothing left to do and a
 * dialog is visible. The end of the modal function wakes the waiting test too.
 */
#include "support/win32/window_thread.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace zyv {
namespace {

constexpr UINT kRunAction = WM_APP;
constexpr UINT_PTR kIdleTimer = 1;
constexpr auto kPatience = std::chrono::seconds(60);

// Windows delivers a timer only when nothing else is left to deliver or to paint.
void AskForIdleNotice(HWND mailbox) { SetTimer(mailbox, kIdleTimer, USER_TIMER_MINIMUM, nullptr); }

}  // namespace

WindowThread::WindowThread(std::function<int()> modal) {
    m_thread = std::thread([this, modal = std::move(modal)] { Run(modal); });
    WaitUntilIdle();
}

WindowThread::~WindowThread() { m_thread.join(); }

void WindowThread::Run(const std::function<int()>& modal) {
    m_id = GetCurrentThreadId();
    m_mailbox = CreateWindowA("Static", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    // The pointer goes in before the procedure, which reads it at every message.
    SetWindowLongPtrA(m_mailbox, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(m_mailbox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
    AskForIdleNotice(m_mailbox);
    try {
        m_result = modal();
    } catch (...) {
        m_failure = std::current_exception();
    }
    DestroyWindow(m_mailbox);
    // Comes last, because the result and the exception may be read as soon as m_finished is set.
    Signal(m_finished);
}

LRESULT WindowThread::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& self = *reinterpret_cast<WindowThread*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == kRunAction) {
        // The timer is set and m_action emptied before the action runs, since the action may open
        // a window whose loop has to report idleness and take the next action meanwhile.
        AskForIdleNotice(window);
        std::exchange(self.m_action, nullptr)();
    } else if (message == WM_TIMER) {
        self.OnTimer();
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void WindowThread::OnTimer() {
    // A message box shows itself only after its loop has found nothing to do.
    if (!IsWindowVisible(InnermostDialog())) return;
    KillTimer(m_mailbox, kIdleTimer);
    Signal(m_idle);
}

void WindowThread::Signal(std::atomic<bool>& flag) {
    // Under the lock, the change cannot fall between the waiter's check and its sleep, where the
    // notification would be lost.
    const std::lock_guard lock(m_mutex);
    flag = true;
    m_changed.notify_all();
}

void WindowThread::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    if (m_changed.wait_for(lock, kPatience, [this] { return m_idle || m_finished; })) return;
    std::fputs("The windows hang.\n", stderr);
    // A hanging thread can never be joined, so the process ends without running destructors.
    std::_Exit(EXIT_FAILURE);
}

void WindowThread::Do(std::function<void()> action) {
    if (m_finished) throw std::logic_error("no window is open");
    // Cleared before posting; otherwise the wait would end at once on the previous notice.
    m_idle = false;
    m_action = std::move(action);
    PostMessageA(m_mailbox, kRunAction, 0, 0);
    WaitUntilIdle();
}

int WindowThread::Result() const {
    if (!m_finished) throw std::logic_error("a window is still open");
    if (m_failure) std::rethrow_exception(m_failure);
    return m_result;
}

// Each modal window disables the one that owns it.
HWND WindowThread::InnermostDialog() const { return FindWindowOfClass("#32770"); }

HWND WindowThread::FindWindowOfClass(const char* name) const {
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, name, nullptr))) {
        if (GetWindowThreadProcessId(window, nullptr) == m_id && IsWindowEnabled(window)) break;
    }
    return window;
}

HWND WindowThread::FocusedWindow() const {
    GUITHREADINFO info{sizeof info};
    GetGUIThreadInfo(m_id, &info);
    return info.hwndFocus;
}

}  // namespace zyv
