// What every window and control can do. The layer's headers do without <windows.h>.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text.h"

// Windows' own handle types, without its header.
struct HWND__;
struct HFONT__;

namespace zyv::window {

using Handle = HWND__*;

// In pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Must outlive the windows that use it.
class Font {
public:
    enum class Weight { Normal, Bold };

    Font(const char* face, int points, Weight weight = Weight::Normal);
    Font(const Font&) = delete;
    ~Font();

    HFONT__* GetHandle() const { return m_handle; }

private:
    HFONT__* m_handle;
};

// Without a handle, the setters do nothing and the getters answer nothing.
class Window {
public:
    virtual ~Window() = default;

    virtual Handle GetHandle() const = 0;

    std::string Text() const;
    // An edit raises its change notification before this returns, unless it is a multi-line one.
    void SetText(CText text) const;

    bool IsEnabled() const;
    void Enable(bool enable = true) const;
    bool IsVisible() const;
    void Show(bool show = true) const;
    bool HasFocus() const;
    void SetFocus() const;
    void SetFont(const Font& font) const;
    Rect ScreenRect() const;

    std::intptr_t Send(unsigned message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0) const;
};

}  // namespace zyv::window
