// What a dialog does outside any window of its own: the beep and the compiled help.
#pragma once

#include "platform/window/window.h"

namespace zyv::window {

class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void Beep();
    // Shows nothing when there is no such file or no viewer.
    virtual void ShowHelpContext(Handle owner, CText helpFile, int context);
};

Desktop& CurrentDesktop();
void ReplaceDesktop(Desktop* replacement);  // null brings the system's back

inline void SimpleBeep() { CurrentDesktop().Beep(); }

}  // namespace zyv::window
