/*
 * Builds and uses the host's field table for one instance record. Create makes the table, Add
 * describes the fields, and LoadDefaults, Get and Set then work on the record by field id. The
 * view refers to the handle kept elsewhere, so its const methods can still change that handle.
 */
#include "platform/host/module_table.h"

#include <utility>

#include "platform/status.h"

namespace zyv::host {

int ModuleTable::Create() const { return MQL_CreateTable(&m_handle); }

int ModuleTable::Destroy() const {
    // The handle is cleared before the call, so a second Destroy does nothing and succeeds.
    return m_handle != 0 ? MQL_DestroyTable(std::exchange(m_handle, 0)) : status::kOk;
}

int ModuleTable::Add(std::span<const FieldDefinition> fields) const {
    for (const FieldDefinition& field : fields) {
        const bool isText = field.type == FieldType::Text;
        // One argument carries either the number or the text's address. A Text field of size 32
        // also passes capacity 32, a Word field 0.
        const std::uintptr_t preset =
            isText ? reinterpret_cast<std::uintptr_t>(field.defaultText) : field.defaultValue;
        if (const int result =
                MQL_AddField(m_handle, field.id, field.flags, field.isScanField, 0, field.maximum, 0, 0,
                             field.capability, preset, field.place.name,
                             static_cast<std::uint32_t>(field.type), isText ? field.place.size : 0,
                             field.place.offset, field.capabilityOffset, 0, field.place.size, 0, 0)) {
            return result;
        }
    }
    return status::kOk;
}

int ModuleTable::LoadDefaults() const { return MQL_LoadDefaults(m_handle, m_record); }

int ModuleTable::Count(std::uint32_t& count) const { return MQL_GetFieldCount(m_handle, &count); }

int ModuleTable::Get(std::uint32_t id, std::uint32_t arg, void* param, std::uint32_t paramSize) const {
    return MQL_GetField(m_handle, m_record, id, arg, paramSize, 1, 0, param, 0);
}

int ModuleTable::Set(std::uint32_t id, std::uint32_t arg, void* param, std::uint32_t paramSize) const {
    return MQL_SetField(m_handle, m_record, id, arg, paramSize, 1, 0, param, 0);
}

int ModuleTable::SetNumber(std::uint32_t id, std::uint32_t value) const {
    // The number travels in the pointer itself: 5 is passed as address 5 with size 4.
    return Set(id, 0, reinterpret_cast<void*>(std::uintptr_t{value}), sizeof value);
}

bool IsUsableRecord(const void* block, std::uint32_t size) {
    constexpr std::uint32_t kCheckWritable = 2;
    // Here non-zero means usable, unlike a status.
    return block != nullptr && MQL_CheckRecord(block, size, kCheckWritable) != 0;
}

}  // namespace zyv::host
