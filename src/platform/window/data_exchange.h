// Moves values between a dialog's members and its controls; see DialogBase::UpdateData.
#pragma once

#include "platform/window/window.h"

namespace zyv::window {

enum class Transfer { ToControls, FromControls };

class DataExchange {
public:
    DataExchange(const Window& dialog, Transfer direction)
        : m_dialog(dialog), m_reading(direction == Transfer::FromControls) {}

    // Writing a text that the control already shows raises no change notification.
    void Text(int id, std::string& text) const;
    void Check(int id, bool& checked) const;
    // The group runs in template order from `firstId` to the next control with WS_GROUP. -1 is "none".
    void Radio(int firstId, int& index) const;

private:
    const Window& m_dialog;
    bool m_reading;
};

}  // namespace zyv::window
