// The stand-in attribute store, from the host's side. Keys are case-sensitive. For the module, reads fall
// through from the current bag to the current side's persistent bag, to "ui.bag", to the host's bag.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rig::host {

inline constexpr char kValueAttribute[] = "Attribute.Value";

struct Value {
    enum class Kind { Dword, Text, Buffer, Image, Store };

    Kind kind = Kind::Dword;
    std::uint32_t number = 0;  // the dword, or the handle of the image or store
    std::string text;
    std::vector<std::uint8_t> bytes;

    bool operator==(const Value&) const = default;
};

struct Entry {
    std::string key;
    std::string attribute;
    Value value;

    bool operator==(const Entry&) const = default;
};

// One bag's own values: these reads do not fall through, so they show where a value was written.
struct Bag {
    using Name = std::string_view;

    std::uint32_t handle = 0;

    void Set(Name key, std::uint32_t value, Name attribute = kValueAttribute) const;
    void SetText(Name key, Name text, Name attribute = kValueAttribute) const;
    void SetBuffer(Name key, std::vector<std::uint8_t> bytes, Name attribute = kValueAttribute) const;
    void Remove(Name key, Name attribute = kValueAttribute) const;
    void Clear() const;

    // Empty when the key is absent or holds another kind of value.
    std::optional<std::uint32_t> Dword(Name key, Name attribute = kValueAttribute) const;
    std::optional<std::string> Text(Name key, Name attribute = kValueAttribute) const;
    std::optional<std::vector<std::uint8_t>> Buffer(Name key, Name attribute = kValueAttribute) const;
    std::uint32_t Image(Name key = "Image") const;  // 0 when there is none
    std::optional<Value> Find(Name key, Name attribute = kValueAttribute) const;
    bool Has(Name key, Name attribute = kValueAttribute) const { return Find(key, attribute).has_value(); }

    // Sorted by key and attribute.
    std::vector<Entry> Entries() const;
};

enum class Side { Front, Back };

// The bag that a host hands to the module in field 0x8038, and the bags that hang on it.
struct HostBag : Bag {
    Bag ui;
    Bag front;  // the two persistent stores
    Bag back;

    const Bag& Persistent(Side side) const { return side == Side::Front ? front : back; }
    void SetCurrentSide(Side side) const;

    // The last page bag; while there is none, a bag kept for the purpose.
    Bag Current() const;
    // The page bags that the host still holds, oldest first.
    std::vector<Bag> Pages() const;
    Bag AppendPage() const;
    // Lets go of the page bags and their images. One that the module has not released lives until it does.
    void DropPages() const;

    // What the module last said about the scanner's background.
    std::optional<std::uint32_t> BlackBackgroundDefault() const;
};

// Holds "ui.bag", "scan_duplex" = 0 and both sides' "Current.Persistent_ImageStore". The front is current.
HostBag MakeHostBag();

// The items of a text built by UtilAttribute_Pack, in their order.
std::vector<Entry> Unpack(std::string_view packed);

}  // namespace rig::host
