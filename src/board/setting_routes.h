// Which command objects take which host setting.
#pragma once

#include <map>
#include <string>

#include "board/board.h"

namespace zyv {

// The receivers of one key stand in the order in which they are offered its value.
using SettingRoutes = std::multimap<std::string, CMD_BpZyvan*>;

SettingRoutes RouteSettings(const Board& board);

}  // namespace zyv
