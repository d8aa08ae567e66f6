#include "platform/text.h"

#include <algorithm>

namespace zyv {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

void CopyText(std::span<char> field, std::string_view text) {
    if (!field.empty()) field[text.copy(field.data(), field.size() - 1)] = '\0';
}

std::string_view TextOf(std::span<const char> field) {
    const std::string_view whole(field.data(), field.size());
    return whole.substr(0, whole.find('\0'));
}

std::string_view TextOf(std::span<const std::uint8_t> field) {
    return TextOf(std::span(reinterpret_cast<const char*>(field.data()), field.size()));
}

}  // namespace zyv
