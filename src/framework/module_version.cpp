/*
 * Reads a module's description, version text and version number from its version resource.
 * GetModuleVersionInfo finds the file, loads the whole block into host memory and then queries it.
 * The translation has to be read first, because its language and code page form the path of both
 * texts. Each stage that fails returns its own status.
 */
#include "framework/module_version.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/host/host_api.h"
#include "platform/os/library.h"
#include "platform/os/version_block.h"
#include "platform/status.h"

namespace zyv {
namespace {

// Memory from MQL_Allocate goes back through MQL_Free, so the owning pointer needs this deleter
// instead of delete.
struct HostFree {
    void operator()(std::uint8_t* block) const { MQL_Free(block); }
};

// Copied byte for byte from the block, so the order and width of the two fields must match the
// resource.
struct Translation {
    std::uint16_t language;
    std::uint16_t codePage;
};

template <class Value>
bool QueryValue(const std::uint8_t* block, const char* path, Value& value) {
    const auto bytes = os::TheVersionReader().Query(block, path);
    // A value shorter than the target is refused, which keeps the copy below within the returned
    // bytes.
    if (bytes.size() < sizeof value) return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    return true;
}

bool QueryText(const std::uint8_t* block, Translation translation, const char* name, std::span<char> text) {
    char path[kMaxPath];
    // Both numbers are padded to four hex digits: language 0x0409 with code page 0x04B0 gives
    // 040904b0.
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", translation.language,
                  translation.codePage, name);
    const auto bytes = os::TheVersionReader().Query(block, path);
    if (!bytes.data()) return false;
    CopyText(text, TextOf(bytes));
    return true;
}

}  // namespace

// The version number is written only on success, but the description or version text may already
// be filled when a later query fails.
int GetModuleVersionInfo(void* module, std::span<char> description, std::span<char> version,
                         std::uint32_t* versionNumber) {
    if (description.empty() || version.empty() || !versionNumber) return status::kNullPointer;

    const std::string file = os::ModuleFileName(module);
    if (file.empty()) return status::kModuleNotFound;
    const std::uint32_t size = os::TheVersionReader().BlockSize(file);
    if (size == 0) return status::kNoVersionBlock;

    int allocation = status::kOk;
    const std::unique_ptr<std::uint8_t, HostFree> block(
        static_cast<std::uint8_t*>(MQL_Allocate(size + 1, 0, &allocation)));
    // The host's own status takes precedence; the null check covers an allocation that reports
    // success without a block.
    if (allocation != status::kOk) return allocation;
    if (!block) return status::kOutOfMemory;
    if (!os::TheVersionReader().ReadBlock(file, {block.get(), size})) return status::kVersionUnreadable;

    Translation translation{};
    os::FixedFileInfo fixed{};
    if (!QueryValue(block.get(), "\\VarFileInfo\\Translation", translation) ||
        !QueryText(block.get(), translation, "FileDescription", description) ||
        !QueryText(block.get(), translation, "FileVersion", version) ||
        !QueryValue(block.get(), "\\", fixed)) {
        return status::kVersionValueMissing;
    }
    *versionNumber = fixed.fileVersionHigh;
    return status::kOk;
}

}  // namespace zyv
