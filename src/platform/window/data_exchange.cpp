#include "platform/window/data_exchange.h"

#include <windows.h>

#include "platform/window/controls.h"
#include "platform/window/radio_group.h"

namespace zyv::window {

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
    for (const Handle control : RadioGroup(Control(m_dialog, firstId).GetHandle())) {
        const Button radio(m_dialog, GetDlgCtrlID(control));
        if (!m_reading) {
            radio.SetCheck(position == index);
        } else if (radio.IsChecked()) {
            index = position;
        }
        ++position;
    }
}

}  // namespace zyv::window
