// Moves the fields of a property model from and to the attribute store, a row for each key. After the
// first failure a reader or writer does nothing more, and keeps that status.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

#include "platform/host/bag.h"
#include "platform/status.h"

namespace zyv {

class SettingAccess {
public:
    // Works on the user's settings in the host's bag. `attr` serves the rows that name no attribute.
    explicit SettingAccess(host::Bag hostBag, const char* attr = attribute::kValue)
        : m_attribute(attr), m_status(hostBag.OpenUserSettings(m_store)) {}

    // Anything but 0 from opening the store, or the first negative status of a key.
    [[nodiscard]] int Status() const { return m_status; }
    bool Failed() const { return m_status != status::kOk; }
    host::Bag Store() const { return m_store; }

protected:
    SettingAccess() = default;

    // Answers whether `result` lets the work go on.
    bool Check(int result);
    const char* AttributeOr(const char* attr) const { return attr ? attr : m_attribute; }

    host::Bag m_store;

private:
    const char* m_attribute = attribute::kValue;
    int m_status = status::kOk;
};

struct ReadRow {
    const char* key;
    // A flag is set by any value but 0; a byte takes the low 8 bits.
    std::variant<bool*, std::uint8_t*, std::int32_t*, std::uint32_t*> field;
    std::int32_t preset = 0;  // for a key that the store does not hold
    const char* attribute = nullptr;
};

class SettingReader : public SettingAccess {
public:
    static constexpr std::size_t kShortText = 255;

    using SettingAccess::SettingAccess;
    // Reads `store` itself instead of the user's settings in it.
    static SettingReader Over(host::Bag store);

    void Read(std::initializer_list<ReadRow> rows);
    // A failure of this row gives its preset and does not count.
    void ReadLeniently(const ReadRow& row);
    // The preset after a failure.
    std::int32_t Number(const char* key, std::int32_t preset = 0);
    // A key that the store does not hold is an empty text.
    void ReadText(const char* key, std::string& text, std::size_t capacity = kMaxPath,
                  const char* attr = nullptr);
    void ReadMake(std::string& make);
    std::vector<std::uint8_t> Bytes(const char* key);

    // Like Status, but tells status::kAbsent of the last number read.
    [[nodiscard]] int LastStatus() const { return Failed() ? Status() : m_lastStatus; }

private:
    SettingReader() = default;

    int m_lastStatus = status::kOk;
};

struct WriteRow {
    const char* key;
    std::int64_t value;  // wide enough for signed and unsigned fields
    bool wanted = true;
    const char* attribute = nullptr;
};

class SettingWriter : public SettingAccess {
public:
    using SettingAccess::SettingAccess;

    void Write(std::initializer_list<WriteRow> rows);
    void WriteText(const char* key, CText text);
    // What the store holds, for a value that depends on it.
    std::uint32_t Stored(const char* key, std::uint32_t preset = 0);
};

}  // namespace zyv
