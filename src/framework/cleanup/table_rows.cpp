/*
 * Expands the compact row groups into one flat setting table sorted by key, giving each entry its
 * typed default and its validator.
 */
#include "framework/cleanup/table_rows.h"

#include <algorithm>

#include "framework/cleanup/setting_validators.h"

namespace zyv {
namespace {

BagValue ValueOf(const RowDefault& preset) {
    switch (preset.type) {
        case BagValue::Type::Text: return BagValue(preset.text);
        case BagValue::Type::Buffer: return BagValue(static_cast<void*>(nullptr));
        default: return BagValue(preset.number);
    }
}

SettingValidator ValidatorOf(std::string_view key, std::span<const ValidatorRow> validators) {
    // The key is a string_view, so the comparison is by characters and not by address; the first
    // matching row wins.
    const auto row = std::ranges::find(validators, key, &ValidatorRow::key);
    return row != validators.end() ? row->validator : ValidateAnySetting;
}

}  // namespace

SettingTable BuildTable(std::initializer_list<RowGroup> groups, std::span<const ValidatorRow> validators) {
    SettingTable table;
    for (const RowGroup& group : groups) {
        for (const SettingRow& row : group.rows) {
            for (const char* attribute : group.attributes) {
                table.push_back(
                    {row.key, attribute, ValueOf(row.preset), group.flags, ValidatorOf(row.key, validators)});
            }
        }
    }
    // Stability keeps entries of one key in the order written: a row with kValueAndSides gives
    // three entries that stay value, front side, back side.
    std::ranges::stable_sort(table, {}, &SettingEntry::key);
    return table;
}

}  // namespace zyv
