// Pictures of windows.
#pragma once

#include <string>

#include "platform/window/window.h"

namespace zyv {

// Writes the window, with its frame, as a PNG file. Throws when it cannot.
void SaveScreenshot(window::Handle window, const std::string& file);

}  // namespace zyv
