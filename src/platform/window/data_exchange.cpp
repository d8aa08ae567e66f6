#include "platform/window/data_exchange.h"

#include <windows.h>

#include "platform/window/controls.h"

namespace zyv::window {
namespace {

HWND NextInGroup(HWND control) {
    const HWND next = GetWindow(control, GW_HWNDNEXT);
    return next && (GetWindowLongA(next, GWL_STYLE) & WS_GROUP) ? nullptr : next;
}

}  // namespace

void DataExchange::Text(int id, std::string& text) const {
    const Control control(m_dialog, id);
    if (m_reading) {
        text = control.Text();
    } else if (control.Text() != text) {
        control.SetText(text);
    }
}

void DataExchange::Check(int id, bool& checked) const {
    const Button box(m_dialog, id);
    if (m_reading) {
        checked = box.IsChecked();
    } else {
        box.SetCheck(checked);
    }
}

void DataExchange::Radio(int firstId, int& index) const {
    if (m_reading) index = -1;
    int position = 0;
    for (HWND control = Control(m_dialog, firstId).GetHandle(); control; control = NextInGroup(control)) {
        if (!(SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
        const Button radio(m_dialog, GetDlgCtrlID(control));
        if (!m_reading) {
            radio.SetCheck(position == index);
        } else if (radio.IsChecked()) {
            index = position;
        }
        ++position;
    }
}

void DataExchange::ListIndex(int id, int& index) const {
    const ComboBox list(m_dialog, id);
    if (m_reading) {
        index = list.Selection();
    } else {
        list.Select(index);
    }
}

}  // namespace zyv::window
