// The endorser's print string: the user's text on its way to the scanner, and the printed text on its way
// back to the host.
#pragma once

#include "board/setting_groups.h"

namespace zyv {

// Puts today's date into the text, cuts it to the scanner's room and appends the counter's placeholder.
// Switches the endorser off when there is nothing to print. Never rejects the group.
bool ValidateEndorserFormatGroup(const Board& board, GroupEntries& group);

// A text whose first "%" is followed by two digits ends there, with the counter in that width.
std::string FillInCounter(std::string text, std::int32_t counter);

}  // namespace zyv
