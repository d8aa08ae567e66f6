#include "framework/cleanup/setting_table.h"

#include <algorithm>

#include "platform/status.h"

namespace zyv {
namespace {

bool IsPlainValueOf(const BoundSetting& entry, std::string_view key) {
    return entry.definition->key == key && entry.definition->attribute == attribute::kValue;
}

template <class Value>
int ReadAs(host::Bag bag, CText key, CText attribute, BagValue& value) {
    Value read{};
    const int result = bag.Read(key, read, attribute);
    if (result >= 0 && result != status::kAbsent) value = BagValue(std::move(read));
    return result;
}

}  // namespace

void BoundSettingTable::Bind(const SettingTable& definitions) {
    m_entries.clear();
    m_entries.reserve(definitions.size());
    for (const SettingEntry& definition : definitions)
        m_entries.push_back({&definition, definition.defaultValue});
}

int BoundSettingTable::Load(host::Bag bag) {
    for (BoundSetting& entry : m_entries) {
        const SettingEntry& definition = *entry.definition;
        BagValue value = definition.defaultValue;
        if (const int result = ReadBagValue(bag, definition.key, definition.attribute, &value); result < 0)
            return result;
        entry.value = std::move(value);
    }
    return status::kOk;
}

void BoundSettingTable::Override(std::span<const FixedValue> values) {
    for (const FixedValue& fixed : values) {
        const std::string_view key = fixed.key;
        for (BoundSetting& entry : m_entries) {
            if (IsPlainValueOf(entry, key)) entry.value.SetDword(fixed.value);
        }
    }
}

bool BoundSettingTable::IsOn(std::string_view key) const {
    return std::ranges::any_of(m_entries, [key](const BoundSetting& entry) {
        return IsPlainValueOf(entry, key) && entry.value.GetDword() != 0;
    });
}

int ReadBagValue(host::Bag bag, CText key, CText attribute, BagValue* value) {
    switch (value->GetType()) {
        case BagValue::Type::Dword: return ReadAs<std::uint32_t>(bag, key, attribute, *value);
        case BagValue::Type::Text: return ReadAs<std::string>(bag, key, attribute, *value);
        default: return status::kInvalidArgument;
    }
}

int WriteBagValue(host::Bag bag, CText key, CText attribute, const BagValue& value) {
    switch (value.GetType()) {
        case BagValue::Type::Dword: return bag.Write(key, value.GetDword(), attribute);
        case BagValue::Type::Text: return bag.WriteText(key, value.GetString(), attribute);
        case BagValue::Type::Buffer:
            return bag.WriteBuffer(
                key, {static_cast<const std::uint8_t*>(value.GetBuffer()), value.GetBufferLength()},
                attribute);
        default: return status::kInvalidArgument;
    }
}

}  // namespace zyv
