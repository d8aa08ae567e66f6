// Which getter answers which capability or page result.
#pragma once

#include <map>
#include <string>

#include "board/board.h"

namespace zyv {

// False when it has no answer. One that writes nothing leaves the value as the caller handed it in.
using AttributeGetter = bool (*)(const Board& board, BagValue& value);
using AttributeQueries = std::map<std::string, AttributeGetter>;

AttributeQueries BuildAttributeQueryMap();

}  // namespace zyv
