/*
 * Collects the radio buttons of a dialog group by walking sibling windows, and sets WS_TABSTOP on
 * them according to the checked one. Nothing is stored: styles and check marks are read from the
 * controls on each call.
 */
#include "platform/window/radio_group.h"

#include <windows.h>

#include <algorithm>

namespace zyv::window {
namespace {

LONG StyleOf(HWND control) { return GetWindowLongA(control, GWL_STYLE); }

bool IsRadio(HWND control) { return SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON; }

bool IsChecked(HWND radio) { return SendMessageA(radio, BM_GETCHECK, 0, 0) == BST_CHECKED; }

HWND NextInGroup(HWND control) {
    const HWND next = GetWindow(control, GW_HWNDNEXT);
    // Only the next control is tested for WS_GROUP, so the control that opens a group may carry
    // the style itself.
    return next && (StyleOf(next) & WS_GROUP) ? nullptr : next;
}

void SetTabStops(const std::vector<Handle>& group) {
    const auto checked = std::ranges::find_if(group, IsChecked);
    for (const HWND radio : group) {
        // The test for end() must come first, as the others dereference `checked`. A disabled
        // checked button cannot take Tab, so the enabled ones become stops as well.
        const bool stop = checked == group.end() || radio == *checked ||
                          (IsWindowEnabled(radio) && !IsWindowEnabled(*checked));
        SetWindowLongA(radio, GWL_STYLE, stop ? StyleOf(radio) | WS_TABSTOP : StyleOf(radio) & ~WS_TABSTOP);
    }
}

}  // namespace

std::vector<Handle> RadioGroup(Handle first) {
    std::vector<Handle> group;
    for (HWND control = first; control; control = NextInGroup(control)) {
        if (IsRadio(control)) group.push_back(control);
    }
    return group;
}

bool IsUncheckedRadio(Handle control) { return control && IsRadio(control) && !IsChecked(control); }

void SetRadioTabStops(Handle dialog) {
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        if (StyleOf(control) & WS_GROUP) SetTabStops(RadioGroup(control));
    }
}

}  // namespace zyv::window
