// The tokens in a print string that stand for today's date.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zyv {

namespace os {
struct LocalTime;
}

struct DateToken {
    std::string_view token;
    const char* format;  // for strftime
};

// In search order: a token stands before any shorter one that it begins with.
inline constexpr DateToken CanonDateTokenTable[] = {
    {"&YYYY-MM-DD", "%Y-%m-%d"},
    {"&DD-MMM-YY", "%d-%b-%y"},
    {"&DD MMM YYYY", "%d %b %Y"},
    {"&MMM/DD/YYYY", "%b/%d/%Y"},
    {"&MMM/DD/YY", "%b/%d/%y"},
    {"&MM/DD/YYYY", "%m/%d/%Y"},
    {"&MM/DD/YY", "%m/%d/%y"},
    {"&MMM DD, YYYY", "%b %d, %Y"},
    {"&MM.DD.YYYY", "%m.%d.%Y"},
    {"&MMM.DD, YY", "%b.%d, %y"},
    {"&YYDDD", "%y%j"},
    {"&YYYY", "%Y"},
    {"&YY", "%y"},
    {"&MMM", "%b"},
    {"&MM", "%m"},
    {"&DD", "%d"},
    // A Canon scanner fills these in from its own clock.
    {"\\DMY", "%d/%m/%Y"},
    {"\\MDY", "%m/%d/%Y"},
    {"\\YMD", "%Y/%m/%d"},
    {"\\TIME", "%H:%M:%S"},
};
inline constexpr std::span<const DateToken> DateTokenTable = std::span(CanonDateTokenTable).first<16>();

// The text as it goes to the scanner.
std::string ExpandDateTokens(std::string text);
// The text as a Canon scanner will print it.
std::string ExpandCanonDateTokens(std::string text);

std::string FormatDate(const char* format, const os::LocalTime& time);

}  // namespace zyv
