#include "drivers/extended/imprinter_text.h"

#include <algorithm>

namespace zyv {
namespace {

constexpr std::string_view kCanonTokens[] = {"\\YMD", "\\DMY", "\\MDY", "\\TIME"};
// The brackets of the counter are not printed.
constexpr std::size_t kCanonBrackets = 2;

// Where the `open`, digits, `close` that end the text begin; the text's size when it has no such end.
std::size_t CounterAt(std::string_view text, char open, std::string_view close) {
    if (!text.ends_with(close)) return text.size();
    const std::size_t at = text.substr(0, text.size() - close.size()).find_last_not_of("0123456789");
    return at != std::string_view::npos && text[at] == open ? at : text.size();
}

std::string EscapeForCanon(std::string_view text, std::size_t limit) {
    const std::string_view counter = text.substr(CounterAt(text, '[', "]"));
    text.remove_suffix(counter.size());

    std::string escaped;
    for (; !text.empty(); text.remove_prefix(1)) {
        const bool token =
            std::ranges::any_of(kCanonTokens, [&](auto name) { return text.starts_with(name); });
        if (text[0] == '[' || text[0] == ']' || (text[0] == '\\' && !token)) escaped += '\\';
        escaped += text[0];
    }
    // What is too long is taken from the text, so that the counter stays whole.
    if (!counter.empty() && counter.size() < limit)
        escaped.resize(std::min(escaped.size(), limit - counter.size()));
    return escaped.append(counter);
}

}  // namespace

std::string ImprinterText(std::string_view format, const ImprinterTextRules& rules) {
    std::size_t limit = rules.room + kCanonBrackets;
    std::string text = rules.canon ? EscapeForCanon(format, limit) : std::string(format);

    if (const std::size_t at = CounterAt(text, '%', "ud"); rules.countsItself && at < text.size()) {
        text.resize(at);
        limit -= std::min<std::size_t>(limit, rules.counterDigits);
    }
    return text.substr(0, rules.canon ? std::min(limit, kMaxImprinterText) : kMaxImprinterText);
}

}  // namespace zyv
