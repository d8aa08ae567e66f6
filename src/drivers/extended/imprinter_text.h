// The text that an imprinter gets for a format string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zyv {

constexpr std::size_t kMaxImprinterText = 149;

struct ImprinterTextRules {
    bool canon;          // wants backslashes and brackets escaped, and takes no more than its room
    bool countsItself;   // appends the page index, so a counter format at the end is dropped
    std::uint32_t room;  // in characters
    std::uint32_t counterDigits;
};

std::string ImprinterText(std::string_view format, const ImprinterTextRules& rules);

}  // namespace zyv
