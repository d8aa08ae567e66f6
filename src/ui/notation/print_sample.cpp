#include "ui/notation/print_sample.h"

#include "platform/os/clock.h"
#include "ui/notation/date_tokens.h"

namespace zyv {
namespace {

constexpr std::string_view kEscapedPercent = "\\%";

// The samples know this token with a blank after the point; at scan time it is known only without.
constexpr std::string_view kScanTimeOnlyToken = "&MMM.DD, YY";
constexpr DateToken kSampleOnlyToken{"&MMM. DD, YY", "%b. %d, %y"};

std::optional<RenderedCode> RenderDate(std::string_view rest, std::span<const PrintCode> codes,
                                       const os::LocalTime& now) {
    for (const PrintCode& row : codes) {
        if (rest.starts_with(row.code)) return RenderedCode{FormatDate(row.format, now), row.code.size()};
    }
    for (DateToken row : DateTokenTable) {
        if (row.token == kScanTimeOnlyToken) row = kSampleOnlyToken;
        if (rest.starts_with(row.token)) return RenderedCode{FormatDate(row.format, now), row.token.size()};
    }
    return std::nullopt;
}

}  // namespace

std::string RenderPrintString(std::string_view definition, std::span<const PrintCode> dateTimeCodes,
                              const CodeRenderer& otherCodes) {
    const os::LocalTime now = os::TheClock().Now();
    std::string sample;
    for (std::string_view rest = definition; !rest.empty();) {
        std::optional<RenderedCode> code;
        if (rest.starts_with(kEscapedPercent)) code = {"%", kEscapedPercent.size()};
        if (!code) code = RenderDate(rest, dateTimeCodes, now);
        if (!code) code = otherCodes(rest);
        if (!code) code = {std::string(1, rest.front()), 1};
        sample += code->text;
        rest.remove_prefix(code->codeLength);
    }
    return sample;
}

std::string CounterPadding(std::string_view counter, int digits, char fill) {
    const int length = static_cast<int>(counter.size());
    return std::string(digits > length ? digits - length : 0, fill);
}

CounterCodes CollectCounterCodes(std::string_view definition,
                                 std::size_t (*lengthAt)(std::string_view rest, std::optional<int>& layout)) {
    CounterCodes codes;
    for (std::size_t position = 0; position < definition.size();) {
        const std::size_t length = lengthAt(definition.substr(position), codes.layout);
        if (length == 0) {
            codes.textWithout += definition[position++];
            continue;
        }
        if (codes.count++ == 0) {
            codes.firstPosition = position;
            codes.first = definition.substr(position, length);
        }
        position += length;
    }
    return codes;
}

}  // namespace zyv
