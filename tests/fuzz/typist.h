// Stands for the dialogs, which exist only on Windows: it gives the notations what they would give them.
#pragma once

#include <string>

namespace zyv {

class ZyvScsiAdvProperties;

namespace fuzz {

// Shows what the models have loaded, and then, unless it is empty, types the text into their fields.
void Type(const std::string& typed, ZyvScsiAdvProperties& properties);

}  // namespace fuzz
}  // namespace zyv
