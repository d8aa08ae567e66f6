// Groups of radio buttons. A group runs in template order up to the next control with WS_GROUP.
#pragma once

#include <vector>

#include "platform/window/window.h"

namespace zyv::window {

// The radio buttons from `first` to the end of its group.
std::vector<Handle> RadioGroup(Handle first);

bool IsUncheckedRadio(Handle control);

// Makes Tab stop at the checked button of each group, or at every button where there is none to stop at.
// Windows sees to that only once the user has clicked one.
void SetRadioTabStops(Handle dialog);

}  // namespace zyv::window
