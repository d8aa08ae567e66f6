// The form in which the setting tables are written down.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "framework/cleanup/setting_table.h"

namespace zyv {

// A number, a text or kNoBuffer.
struct RowDefault {
    constexpr RowDefault(int value) : type(BagValue::Type::Dword), number(value) {}
    constexpr RowDefault(const char* value) : type(BagValue::Type::Text), text(value) {}
    constexpr explicit RowDefault(BagValue::Type emptyOfType) : type(emptyOfType) {}

    BagValue::Type type;
    std::uint32_t number = 0;
    const char* text = "";
};
inline constexpr RowDefault kNoBuffer{BagValue::Type::Buffer};

struct SettingRow {
    const char* key;
    RowDefault preset;
};

inline constexpr const char* kValueOnly[] = {attribute::kValue};
inline constexpr const char* kStatusOnly[] = {attribute::kStatus};
inline constexpr const char* kSides[] = {attribute::kFrontSide, attribute::kBackSide};
inline constexpr const char* kValueAndSides[] = {attribute::kValue, attribute::kFrontSide,
                                                 attribute::kBackSide};

// Rows with the same flags. Each gives one entry for each of the attributes. Settings and capabilities
// bear the rescan mark of the results too, though only the results' walk looks at it.
struct RowGroup {
    std::span<const SettingRow> rows;
    std::uint8_t flags = setting_flag::kOnRescan;
    std::span<const char* const> attributes = kValueOnly;
};

struct ValidatorRow {
    const char* key;
    SettingValidator validator;
};

// A key without a validator is always available.
SettingTable BuildTable(std::initializer_list<RowGroup> groups,
                        std::span<const ValidatorRow> validators = {});

}  // namespace zyv
