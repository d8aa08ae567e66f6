// The tables that carry keyed values between the host's attribute store and a driver. Definitions are
// shared by all sources; each source binds them to values of its own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bag_value.h"
#include "platform/host/bag.h"

namespace zyv {

class SourceREXQMD;
struct BoundSetting;

// Answers 0 when the entry makes sense for the page in hand, else status::kNotAvailableNow.
using SettingValidator = int (*)(SourceREXQMD& source, BoundSetting& entry);

namespace setting_flag {
// A setting is saved with the source's settings; a result goes to the persistent bag.
constexpr std::uint8_t kPersistent = 1;
constexpr std::uint8_t kHostBag = 2;         // a result goes to the host's own bag instead
constexpr std::uint8_t kOnRescan = 4;        // a result is published for a rescanned page too
constexpr std::uint8_t kDuringPrefetch = 8;  // a result is published for a page read ahead too
}  // namespace setting_flag

struct SettingEntry {
    std::string key;
    std::string attribute;
    BagValue defaultValue;  // its type is the type of the setting
    std::uint8_t flags;
    SettingValidator validator;

    bool Has(std::uint8_t flag) const { return (flags & flag) != 0; }
};

// In bytewise key order; entries with the same key keep the order of their rows.
using SettingTable = std::vector<SettingEntry>;

struct BoundSetting {
    const SettingEntry* definition;
    BagValue value;
};

// A number that takes the place of what the user chose.
struct FixedValue {
    const char* key;
    std::uint32_t value;
};

class BoundSettingTable {
public:
    // Starts again from the definitions and their defaults.
    void Bind(const SettingTable& definitions);
    // An entry that the bag does not hold goes back to its default. Stops at the first failing read.
    [[nodiscard]] int Load(host::Bag bag);
    void Override(std::span<const FixedValue> values);
    // Whether the key's plain value is a number other than 0.
    bool IsOn(std::string_view key) const;

    std::vector<BoundSetting>& Entries() { return m_entries; }

private:
    std::vector<BoundSetting> m_entries;
};

// Reads a value of the type that `value` has; only a successful read changes it.
[[nodiscard]] int ReadBagValue(host::Bag bag, CText key, CText attribute, BagValue* value);
[[nodiscard]] int WriteBagValue(host::Bag bag, CText key, CText attribute, const BagValue& value);

}  // namespace zyv
