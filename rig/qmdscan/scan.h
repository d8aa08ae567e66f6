// What qmdscan does unless it is only asked a question: one batch, from the simulated scanner into files.
#pragma once

#include "qmdscan/options.h"

namespace rig::qmdscan {

// Throws unless the feeder ran empty. The pages scanned until then are kept.
void Scan(EntryFunction* entry, const Options& options);

}  // namespace rig::qmdscan
