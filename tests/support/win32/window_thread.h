// The thread on which a WindowDriver's windows run.
#pragma once

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace zyv {

class WindowThread {
public:
    explicit WindowThread(std::function<int()> modal);
    ~WindowThread();

    // Runs `action` in the windows' message loop, and waits until they are idle or gone. The action itself
    // may still be running by then, beneath a window that it opened: it must capture by value.
    void Do(std::function<void()> action);

    bool IsFinished() const { return m_finished; }
    int Result() const;
    HWND InnermostDialog() const;
    HWND FindWindowOfClass(const char* name) const;
    HWND FocusedWindow() const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Run(const std::function<int()>& modal);
    void OnTimer();
    void Signal(std::atomic<bool>& flag);
    void WaitUntilIdle();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::atomic<bool> m_idle = false;
    std::atomic<bool> m_finished = false;
    std::function<void()> m_action;
    DWORD m_id = 0;
    HWND m_mailbox = nullptr;
    int m_result = 0;
    std::exception_ptr m_failure;
    std::thread m_thread;
};

}  // namespace zyv
