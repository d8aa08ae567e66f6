// An ELF file has no version resource, so the values of the resource script are compiled in.
#include "platform/os/version_block.h"

#include <cstring>
#include <string_view>

#include "resources/version.h"

namespace zyv::os {
namespace {

struct Block {
    FixedFileInfo fixed = {0xFEEF04BD, 0x10000, ZYV_VERSION_MAJOR << 16 | ZYV_VERSION_MINOR};
    std::uint16_t translation[2] = {ZYV_VERSION_LANGUAGE, ZYV_VERSION_CODE_PAGE};
    char description[sizeof ZYV_FILE_DESCRIPTION] = ZYV_FILE_DESCRIPTION;
    char version[sizeof ZYV_VERSION_TEXT] = ZYV_VERSION_TEXT;
};

struct Value {
    std::string_view path;
    std::size_t offset;
    std::size_t size;
};

constexpr Value kValues[] = {
    {"\\", offsetof(Block, fixed), sizeof Block::fixed},
    {"\\VarFileInfo\\Translation", offsetof(Block, translation), sizeof Block::translation},
    {"\\StringFileInfo\\" ZYV_VERSION_STRING_TABLE "\\FileDescription", offsetof(Block, description),
     sizeof Block::description},
    {"\\StringFileInfo\\" ZYV_VERSION_STRING_TABLE "\\FileVersion", offsetof(Block, version),
     sizeof Block::version},
};

}  // namespace

std::uint32_t VersionReader::BlockSize(CText) { return sizeof(Block); }

bool VersionReader::ReadBlock(CText, std::span<std::uint8_t> block) {
    if (block.size() < sizeof(Block)) return false;
    const Block values;
    std::memcpy(block.data(), &values, sizeof values);
    return true;
}

std::span<const std::uint8_t> VersionReader::Query(const std::uint8_t* block, CText path) {
    for (const Value& value : kValues) {
        if (value.path == path.c_str()) return {block + value.offset, value.size};
    }
    return {};
}

}  // namespace zyv::os
