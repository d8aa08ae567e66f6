// Reports a violated assumption to the host's assertion library. The caller carries on safely.
#pragma once

#include <source_location>

#include "platform/host/host_api.h"
#include "platform/text.h"

namespace zyv::host {

// Answers `holds`, after reporting `condition` under the name of the source unit when it is false.
inline bool Verify(bool holds, const char* unit, CText condition,
                   std::source_location where = std::source_location::current()) {
    if (!holds) ASR_Report(unit, condition.c_str(), where.line());
    return holds;
}

}  // namespace zyv::host
