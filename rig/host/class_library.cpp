// The host's class library: the field table, memory, library loading and lengths.
#include <cstring>

#include "host/state.h"
#include "host/system_library.h"

using namespace rig::host;

namespace {

// Such a field has no default: loading the defaults leaves it alone.
constexpr std::uint32_t kFlagNoDefault = 0x40;

char* Place(void* record, std::uint32_t offset) { return static_cast<char*>(record) + offset; }

// Numbers are little-endian and up to eight bytes long.
void StoreNumber(void* place, std::size_t size, std::uint64_t number) {
    // Zeroing first means a place wider than the number ends in zero bytes, while a narrower one
    // keeps only the low bytes: 0x12345 stored in two bytes leaves 0x2345.
    std::memset(place, 0, size);
    std::memcpy(place, &number, std::min(size, sizeof number));
}

int ReadField(const Field& field, const char* place, void* param, std::uint32_t paramSize) {
    if (!param) return status::kInvalidArgument;
    if (field.IsText()) {
        const std::string_view text(place, std::find(place, place + field.size, '\0'));
        // The terminator needs a byte as well, hence >=: a text of five characters needs a
        // paramSize of at least six.
        if (text.size() >= paramSize) return status::kBufferTooSmall;
        return GiveText(text, static_cast<char*>(param), paramSize);
    }
    // A host reads a handle as 32 bits even where it is longer.
    if (paramSize < std::min<std::size_t>(field.size, sizeof(std::uint32_t))) return status::kBufferTooSmall;
    // Starting from zero clears the bytes that a short field does not supply. A two-byte field
    // read into four bytes gets two zero bytes above it; an eight-byte field read into four gives
    // its low half.
    std::uint64_t number = 0;
    std::memcpy(&number, place, std::min<std::size_t>(field.size, sizeof number));
    StoreNumber(param, paramSize, number);
    return status::kOk;
}

// The pointer argument has two meanings: for text it is the address of a terminated string, for a
// number it is the value itself. Null is therefore an error for text, but stores zero in a number.
int WriteField(const Field& field, char* place, void* param, std::uint32_t) {
    if (field.IsText()) {
        return param ? GiveText(static_cast<const char*>(param), place, field.size)
                     : status::kInvalidArgument;
    }
    StoreNumber(place, field.size, reinterpret_cast<std::uintptr_t>(param));
    return status::kOk;
}

template <class Operation>
int ServeTable(const Request& request, Operation operation) {
    return Serve(request, [&](State& state) {
        auto* fields = Lookup(state.tables, request.handle);
        return fields ? operation(*fields) : status::kInvalidHandle;
    });
}

// The common path of MQL_GetField and MQL_SetField, which differ only in the access function they
// pass. The offset is used as it was given to MQL_AddField, so the record's layout has to match
// the table.
template <class Access>
int ServeField(const char* function, Handle table, void* record, std::uint32_t id, void* param,
               std::uint32_t paramSize, Access access) {
    return ServeTable({Library::Class, function, table, std::to_string(id).c_str()}, [&](auto& fields) {
        if (!record) return status::kInvalidHandle;
        const auto field = std::ranges::find(fields, id, &Field::id);
        if (field == fields.end()) return status::kNotAccepted;
        return access(*field, Place(record, field->offset), param, paramSize);
    });
}

// Rounds to the nearest, halves away from zero.
std::int32_t Scale(std::int64_t length, int numerator, int denominator) {
    // Integer division cuts towards zero, so half the divisor is added with the sign of the
    // length. With the ratio 100/254, a length of 2 gives (200 + 127) / 254 = 1, and -2 gives
    // (-200 - 127) / 254 = -1.
    const int half = length < 0 ? -denominator / 2 : denominator / 2;
    return static_cast<std::int32_t>((length * numerator + half) / denominator);
}

}  // namespace

// Returns a copy, which stays usable after the lock is released. An unknown table and a table
// without fields both give an empty list.
std::vector<Field> rig::host::TableFields(std::uint32_t table) {
    const LockedState state;
    const auto* fields = Lookup(state->tables, table);
    return fields ? *fields : std::vector<Field>();
}

// Made to fail, with whatever status, it refuses the block.
int ZYV_STDCALL MQL_CheckRecord(const void* block, std::uint32_t size, std::uint32_t) {
    // The answer is a yes or no and not a status, so it leaves the operation through this
    // variable, which stays false if the operation never runs.
    bool usable = false;
    Serve({Library::Class, __func__}, [&](State&) {
        usable = block && size != 0;
        return status::kOk;
    });
    return usable;
}

int ZYV_STDCALL MQL_CreateTable(Handle* table) {
    return Serve({Library::Class, __func__}, [&](State& state) {
        if (!table) return status::kInvalidArgument;
        *table = state.NewHandle();
        state.tables[*table];
        return status::kOk;
    });
}

int ZYV_STDCALL MQL_DestroyTable(Handle table) {
    return Serve({Library::Class, __func__, table}, [&](State& state) {
        return state.tables.erase(table) ? status::kOk : state.RefuseRelease("MQL_DestroyTable", table);
    });
}

int ZYV_STDCALL MQL_AddField(Handle table, std::uint32_t id, std::uint32_t flags, std::uint32_t isScanField,
                             std::uint32_t, std::uint32_t maximum, std::uint32_t, std::uint32_t,
                             std::uint32_t capability, std::uintptr_t defaultValue, const char* name,
                             std::uint32_t type, std::uint32_t, std::uint32_t offset,
                             std::uint32_t capabilityOffset, std::uint32_t, std::uint32_t size, std::uint32_t,
                             std::uint32_t) {
    return ServeTable({Library::Class, __func__, table, std::to_string(id).c_str()}, [&](auto& fields) {
        // Ids stay unique within a table, because ServeField takes the first field that matches.
        if (!name || size == 0 || std::ranges::count(fields, id, &Field::id)) return status::kInvalidArgument;
        Field field{id,      name,       flags,           type, offset, size, 0, "", isScanField != 0,
                    maximum, capability, capabilityOffset};
        // For a number, defaultValue is the default itself and 32 bits of it are kept. For text it
        // is the address of a string, and zero leaves the default empty.
        if (!field.IsText()) {
            field.defaultValue = static_cast<std::uint32_t>(defaultValue);
        } else if (defaultValue != 0) {
            field.defaultText = reinterpret_cast<const char*>(defaultValue);
        }
        fields.push_back(std::move(field));
        return status::kOk;
    });
}

int ZYV_STDCALL MQL_LoadDefaults(Handle table, void* record) {
    return ServeTable({Library::Class, __func__, table}, [&](const auto& fields) {
        if (!record) return status::kInvalidHandle;
        for (const Field& field : fields) {
            if (field.flags & kFlagNoDefault) continue;
            if (field.IsText()) {
                GiveText(field.defaultText, Place(record, field.offset), field.size);
                continue;
            }
            StoreNumber(Place(record, field.offset), field.size, field.defaultValue);
            // A capability offset of zero means there is none to store. Otherwise it is written as
            // wide as the field: with size 2, offset 8 and capability offset 10, bytes 8 and 9
            // take the default, 10 and 11 the capability.
            if (field.capabilityOffset != 0) {
                StoreNumber(Place(record, field.capabilityOffset), field.size, field.capability);
            }
        }
        return status::kOk;
    });
}

int ZYV_STDCALL MQL_GetFieldCount(Handle table, std::uint32_t* count) {
    return ServeTable({Library::Class, __func__, table}, [&](const auto& fields) {
        if (!count) return status::kInvalidArgument;
        *count = static_cast<std::uint32_t>(fields.size());
        return status::kOk;
    });
}

int ZYV_STDCALL MQL_GetField(Handle table, void* record, std::uint32_t id, std::uint32_t,
                             std::uint32_t paramSize, std::uint32_t, std::uint32_t, void* param,
                             std::uint32_t) {
    return ServeField(__func__, table, record, id, param, paramSize, ReadField);
}

int ZYV_STDCALL MQL_SetField(Handle table, void* record, std::uint32_t id, std::uint32_t,
                             std::uint32_t paramSize, std::uint32_t, std::uint32_t, void* param,
                             std::uint32_t) {
    return ServeField(__func__, table, record, id, param, paramSize, WriteField);
}

int ZYV_STDCALL MQL_LoadLibrary(const char* path, void** library) {
    // This call does not go through Serve, so it is admitted separately; a nonzero result ends it
    // before anything is loaded.
    if (const int result = Admit({Library::Class, __func__, 0, path})) return result;
    if (!path || !library) return status::kInvalidArgument;
    // Not under the lock: the library may call the host while it loads.
    return Guarded([&] {
        *library = LoadSystemLibrary(path);
        return *library ? status::kOk : status::kModuleNotFound;
    });
}

void* ZYV_STDCALL MQL_Allocate(std::uint32_t size, std::uint32_t, int* outcome) {
    void* address = nullptr;
    const int result = Serve({Library::Class, __func__}, [&](State& state) {
        auto block = std::make_unique<std::uint8_t[]>(size);
        void* start = block.get();
        // The map owns the block under its start address. The address is read back from the map
        // entry, so the caller receives one only for a block that MQL_Free can find.
        address = state.memoryBlocks.emplace(start, std::move(block)).first->first;
        return status::kOk;
    });
    if (outcome) *outcome = result;
    return address;
}

void ZYV_STDCALL MQL_Free(void* block) {
    Serve({Library::Class, __func__}, [&](State& state) {
        return state.memoryBlocks.erase(block) ? status::kOk : state.RefuseRelease("MQL_Free", 0);
    });
}

std::int32_t ZYV_STDCALL MQL_HundredthMmToThousandthInch(std::int32_t length) {
    // An inch is 2540 hundredths of a millimetre, so 2540 gives 1000. A length of 1 rounds down to
    // 0.
    return Scale(length, 100, 254);
}

std::int32_t ZYV_STDCALL MQL_ThousandthInchToHundredthMm(std::int32_t length) {
    return Scale(length, 254, 100);
}
