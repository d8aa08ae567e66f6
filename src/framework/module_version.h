// The module's description and version, from its own version resource.
#pragma once

#include <cstdint>
#include <span>

namespace zyv {

// `versionNumber` gets the major version in its high half and the minor version in its low half.
[[nodiscard]] int GetModuleVersionInfo(void* module, std::span<char> description, std::span<char> version,
                                       std::uint32_t* versionNumber);

}  // namespace zyv
