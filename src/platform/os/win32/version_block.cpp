#include "platform/os/version_block.h"

#include <windows.h>

namespace zyv::os {

std::uint32_t VersionReader::BlockSize(CText file) { return GetFileVersionInfoSizeA(file.c_str(), nullptr); }

bool VersionReader::ReadBlock(CText file, std::span<std::uint8_t> block) {
    return GetFileVersionInfoA(file.c_str(), 0, static_cast<DWORD>(block.size()), block.data());
}

std::span<const std::uint8_t> VersionReader::Query(const std::uint8_t* block, CText path) {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block, path.c_str(), &value, &length)) return {};
    return {static_cast<const std::uint8_t*>(value), length};
}

}  // namespace zyv::os
