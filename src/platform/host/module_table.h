// The host-side table through which the host reads and writes fields of the instance record by id.
#pragma once

#include <cstdint>
#include <span>

#include "platform/host/host_api.h"

namespace zyv::host {

enum class FieldType : std::uint32_t { Unsigned = 2, Dword = 4, Bool = 5, Flags = 6, Word = 8, Text = 11 };

// Where a field lies in the record.
struct FieldPlace {
    const char* name;
    std::uint32_t offset;
    std::uint32_t size;
};

struct FieldDefinition {
    FieldPlace place;
    std::uint32_t id;
    std::uint32_t flags;  // the host's vocabulary
    FieldType type;
    std::uint32_t defaultValue = 0;
    const char* defaultText = nullptr;
    bool isScanField = false;
    std::uint32_t maximum = 0;
    std::uint32_t capability = 0;
    std::uint32_t capabilityOffset = 0;
};

// A view of a record's table; the record keeps the handle.
class ModuleTable {
public:
    ModuleTable(TableHandle& handle, void* record) : m_handle(handle), m_record(record) {}

    [[nodiscard]] int Create() const;
    [[nodiscard]] int Destroy() const;
    // Stops at the first field that the host refuses.
    [[nodiscard]] int Add(std::span<const FieldDefinition> fields) const;
    [[nodiscard]] int LoadDefaults() const;
    [[nodiscard]] int Count(std::uint32_t& count) const;

    [[nodiscard]] int Get(std::uint32_t id, std::uint32_t arg, void* param, std::uint32_t paramSize) const;
    [[nodiscard]] int Set(std::uint32_t id, std::uint32_t arg, void* param, std::uint32_t paramSize) const;
    [[nodiscard]] int SetNumber(std::uint32_t id, std::uint32_t value) const;

private:
    TableHandle& m_handle;
    void* m_record;
};

// Whether the host vouches for `size` writable bytes at `block`.
bool IsUsableRecord(const void* block, std::uint32_t size);

}  // namespace zyv::host
