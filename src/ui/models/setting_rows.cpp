/*
 * Does the work behind the rows: each access takes the row's attribute or the default one, and
 * Check keeps a negative result as the status that stops later accesses. ReadLeniently alone
 * bypasses Check. Fields and texts are assigned only after a successful read, so a failure leaves
 * the caller's value alone.
 */
#include "ui/models/setting_rows.h"

#include <utility>

#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

// The field's type decides the conversion: 300 becomes true in a bool and 44 in a byte, and -1
// becomes 4294967295 in an unsigned field.
void Assign(const ReadRow& row, std::int32_t value) {
    std::visit([value]<class Field>(Field* field) { *field = static_cast<Field>(value); }, row.field);
}

}  // namespace

// A positive result passes and is not recorded, so Status stays at kOk.
bool SettingAccess::Check(int result) {
    if (result < 0) m_status = result;
    return result >= 0;
}

SettingReader SettingReader::Over(host::Bag store) {
    SettingReader reader;
    reader.m_store = store;
    return reader;
}

void SettingReader::Read(std::initializer_list<ReadRow> rows) {
    for (const ReadRow& row : rows) {
        if (Failed()) return;
        // Goes into the read holding the preset, so that is what the field receives if the store
        // leaves the value alone.
        std::int32_t value = row.preset;
        m_lastStatus = m_store.Read(row.key, value, AttributeOr(row.attribute));
        if (Check(m_lastStatus)) Assign(row, value);
    }
}

void SettingReader::ReadLeniently(const ReadRow& row) {
    if (!Failed()) Assign(row, m_store.Dword(row.key, row.preset, AttributeOr(row.attribute)));
}

std::int32_t SettingReader::Number(const char* key, std::int32_t preset) {
    std::int32_t value = preset;
    Read({{key, &value, preset}});
    return value;
}

void SettingReader::ReadText(const char* key, std::string& text, std::size_t capacity, const char* attr) {
    std::string read;
    if (!Failed() && Check(m_store.Read(key, read, AttributeOr(attr), capacity))) text = std::move(read);
}

void SettingReader::ReadMake(std::string& make) {
    ReadText(key::kScannerMake, make, kShortText, attribute::kValue);
}

std::vector<std::uint8_t> SettingReader::Bytes(const char* key) {
    std::vector<std::uint8_t> bytes;
    if (!Failed()) Check(m_store.Read(key, bytes, AttributeOr(nullptr)));
    return bytes;
}

void SettingWriter::Write(std::initializer_list<WriteRow> rows) {
    for (const WriteRow& row : rows) {
        // A failure is never cleared, so going on only skips the remaining rows.
        if (Failed() || !row.wanted) continue;
        // A negative value keeps its 32 bits: -1 is stored as 4294967295 and reads back as -1 into
        // a signed field.
        Check(m_store.Write(row.key, static_cast<std::uint32_t>(row.value), AttributeOr(row.attribute)));
    }
}

void SettingWriter::WriteText(const char* key, CText text) {
    if (!Failed()) Check(m_store.WriteText(key, text, AttributeOr(nullptr)));
}

std::uint32_t SettingWriter::Stored(const char* key, std::uint32_t preset) {
    if (!Failed()) Check(m_store.Read(key, preset, AttributeOr(nullptr)));
    return preset;
}

}  // namespace zyv
