// The module's statuses in words, as a host would show them.
#pragma once

#include <string>

namespace rig {

std::string StatusText(int status);  // "paper jam (-38)"

}  // namespace rig
