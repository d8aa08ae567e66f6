/*
 * Replaces date tokens in a print string with the current local date or time. Both public
 * functions run the same loop and differ only in the table: the general one stops before the
 * backslash tokens, which only the Canon table includes. FormatDate does the formatting for a
 * given time and can be used on its own.
 */
#include "ui/notation/date_tokens.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>

#include "platform/os/clock.h"

namespace zyv {
namespace {

// Each pass takes a token's lead character away and no date holds one, so the passes end.
std::string Expand(std::string text, std::span<const DateToken> table) {
    const auto occurs = [&](const DateToken& row) { return text.find(row.token) != std::string::npos; };
    std::optional<os::LocalTime> now;
    for (;;) {
        // The search starts again from the top of the table in each pass, so "&YYYY-MM-DD" is
        // replaced whole before "&YYYY" can match its beginning.
        const auto row = std::ranges::find_if(table, occurs);
        if (row == table.end()) return text;
        // Read at the first token found and then kept, so that several tokens in one text cannot
        // straddle midnight.
        if (!now) now = os::TheClock().Now();
        text.replace(text.find(row->token), row->token.size(), FormatDate(row->format, *now));
    }
}

}  // namespace

std::string ExpandDateTokens(std::string text) { return Expand(std::move(text), DateTokenTable); }

std::string ExpandCanonDateTokens(std::string text) { return Expand(std::move(text), CanonDateTokenTable); }

std::string FormatDate(const char* format, const os::LocalTime& time) {
    std::tm fields{};
    // std::tm counts years from 1900, and months and days of the year from 0: 1 February 2024
    // becomes 124, 1 and 31. The weekday is passed on unchanged and so must count from Sunday as
    // 0.
    fields.tm_year = time.year - 1900;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_yday = time.dayOfYear - 1;
    fields.tm_wday = time.dayOfWeek;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    char text[128];
    // strftime returns 0 when the result does not fit, which makes the text empty; the buffer's
    // content is then not read.
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

}  // namespace zyv
