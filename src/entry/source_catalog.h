// The process-wide list of scan sources: one key for each scanner model and configuration.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/source_qmd.h"

namespace zyv {

// An order character, a blank, and the source name that the host sees.
using SourceKey = std::string;

// The objects refer to the host's record, which may be gone when the module is unloaded. So the map
// does not own them: only ReleaseSourceCatalog deletes them.
using SourceCatalog = std::map<SourceKey, SourceQMD*>;

extern SourceCatalog g_sourceCatalog;

inline std::string_view SourceName(const SourceKey& key) { return std::string_view(key).substr(2); }

[[nodiscard]] int BuildSourceCatalog(SourceCatalog& catalog, QMDSpec* record);
// Deletes the bound source and every object of the catalogue, each once.
void ReleaseSourceCatalog(QMDSpec& record);

}  // namespace zyv
