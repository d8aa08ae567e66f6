// qmdscan --dump.
#pragma once

#include "host/bags.h"
#include "qmdscan/output_file.h"

namespace rig::qmdscan {

// A line "STORE KEY@ATTRIBUTE=VALUE" for each of the bag's own values. A buffer is shown in hexadecimal;
// in a text, a control character is \xHH and a backslash is doubled.
void DumpBag(OutputFile& file, const std::string& store, host::Bag bag);

}  // namespace rig::qmdscan
