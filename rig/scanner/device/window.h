// The parameter data of SET WINDOW, in the Fujitsu and the extended form.
#pragma once

#include "scanner/model.h"
#include "scanner/page.h"

namespace rig::sim {

// When a side comes from its second window instead.
enum class Switching { Never, ByPatch, ByColor };

struct Window {
    std::uint8_t id = 0;
    PageFormat format;  // upright, with the turns that the window asks for
    bool reverseImage = false;
    Switching switching = Switching::Never;
    bool startsWithSecond = false;
};

struct WindowList {
    std::vector<Window> windows;
    const char* fault = nullptr;
};

WindowList ParseWindows(ByteView data, const Model& model);

// The window and the orientation pass count quarter turns the other way round.
constexpr int ClockwiseTurns(int code) { return -code & 3; }

}  // namespace rig::sim
