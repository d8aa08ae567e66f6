/*
 * Wraps the Win32 calls for fonts and windows. Each Window method asks GetHandle() anew, so a
 * derived class may gain or lose its window between calls.
 */
#include "platform/window/window.h"

#include <windows.h>

namespace zyv::window {

Font::Font(const char* face, int points, Weight weight) {
    constexpr int kPointsPerInch = 72;
    const HDC screen = GetDC(nullptr);
    LOGFONTA font{};
    // A negative height asks for the character height without internal leading, which is how point
    // sizes are meant. At 96 dpi, 8 points give 8 * 96 / 72, rounded to 11, and so -11.
    font.lfHeight = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
    font.lfWeight = weight == Weight::Bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    CopyText(font.lfFaceName, face);
    ReleaseDC(nullptr, screen);
    m_handle = CreateFontIndirectA(&font);
}

Font::~Font() { DeleteObject(m_handle); }

std::string Window::Text() const {
    std::string text(GetWindowTextLengthA(GetHandle()) + 1, '\0');
    // The buffer had room for the terminator; resizing to the count actually copied drops it.
    text.resize(GetWindowTextA(GetHandle(), text.data(), static_cast<int>(text.size())));
    return text;
}

void Window::SetText(CText text) const { SetWindowTextA(GetHandle(), text.c_str()); }

bool Window::IsEnabled() const { return IsWindowEnabled(GetHandle()); }

void Window::Enable(bool enable) const { EnableWindow(GetHandle(), enable); }

bool Window::IsVisible() const { return IsWindowVisible(GetHandle()); }

void Window::Show(bool show) const { ShowWindow(GetHandle(), show ? SW_SHOW : SW_HIDE); }

// GetFocus returns null when no window of this thread has the focus, which would equal a missing
// handle.
bool Window::HasFocus() const { return GetHandle() && GetFocus() == GetHandle(); }

void Window::SetFocus() const {
    // Passing null to ::SetFocus would take the keyboard focus away from whichever window has it.
    if (GetHandle()) ::SetFocus(GetHandle());
}

void Window::SetFont(const Font& font) const {
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetHandle()), TRUE);
}

Rect Window::ScreenRect() const {
    RECT rect{};
    GetWindowRect(GetHandle(), &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

std::intptr_t Window::Send(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) const {
    return SendMessageA(GetHandle(), message, wParam, lParam);
}

}  // namespace zyv::window
