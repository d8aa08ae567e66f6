// Comparing and copying texts. They are code page 1252 bytes; only ASCII letters have a case.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zyv {

// The room of a path or of a stored text, with its terminator.
constexpr std::size_t kMaxPath = 260;

// A zero-terminated text on its way to a C interface.
class CText {
public:
    constexpr CText(const char* text) : m_text(text) {}
    CText(const std::string& text) : m_text(text.c_str()) {}
    constexpr const char* c_str() const { return m_text; }

private:
    const char* m_text;
};

bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// Copies as much of the text as fits and always terminates it.
void CopyText(std::span<char> field, std::string_view text);

// The text in a field that need not hold a terminator.
std::string_view TextOf(std::span<const char> field);
std::string_view TextOf(std::span<const std::uint8_t> field);

}  // namespace zyv
