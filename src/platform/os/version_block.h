// Reading the version resource of a module file.
#pragma once

#include <cstdint>
#include <span>

#include "platform/text.h"

namespace zyv::os {

// The start of the block's root value.
struct FixedFileInfo {
    std::uint32_t signature;
    std::uint32_t structureVersion;
    std::uint32_t fileVersionHigh;  // major and minor
};

// The system's reader, and the base of any replacement.
class VersionReader {
public:
    virtual ~VersionReader() = default;

    // 0 when the file has no version block.
    virtual std::uint32_t BlockSize(CText file);
    virtual bool ReadBlock(CText file, std::span<std::uint8_t> block);
    // The bytes of the value at `path` inside the block; without an address when there is none.
    virtual std::span<const std::uint8_t> Query(const std::uint8_t* block, CText path);
};

VersionReader& TheVersionReader();
// Null puts the system's reader back. The caller keeps the replacement alive.
void ReplaceVersionReader(VersionReader* reader);

}  // namespace zyv::os
