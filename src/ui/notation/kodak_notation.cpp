/*
 * Renders a sample of a Kodak print string and counts the codes that the scanner limits.
 * RenderSample prepares the counter text once and leaves the walk through the string to
 * RenderPrintString, with a callback that recognises counter codes. The same test for a counter
 * code serves FindCounterCodes, while CountDateCodes scans the string by itself.
 */
#include "ui/notation/kodak_notation.h"

namespace zyv::kodak_notation {
namespace {

constexpr std::size_t kCodeLength = 3;

bool BeginsWithCounterCode(std::string_view rest) {
    return rest.starts_with("%C") && HasDigit(rest, 2, '1', '3');
}

std::size_t CounterCodeLength(std::string_view rest, std::optional<int>& layout) {
    if (!BeginsWithCounterCode(rest)) return 0;
    // The digits start at 1 and the layouts at 0, so "%C2" gives 1, which is kLeadingZeros.
    layout = rest[2] - '1';
    return kCodeLength;
}

}  // namespace

std::string RenderSample(std::string_view definition, std::string_view counter, int digits, int layout) {
    std::string padded(counter);
    // Any other layout, not just kNoPadding, leaves the counter as it is.
    if (layout == kLeadingSpaces || layout == kLeadingZeros) {
        padded.insert(0, CounterPadding(counter, digits, layout == kLeadingZeros ? '0' : ' '));
    }
    return RenderPrintString(definition, kDateTimeCodes,
                             [&](std::string_view rest) -> std::optional<RenderedCode> {
                                 if (BeginsWithCounterCode(rest)) return RenderedCode{padded, kCodeLength};
                                 return std::nullopt;
                             });
}

CounterCodes FindCounterCodes(std::string_view definition) {
    return CollectCounterCodes(definition, CounterCodeLength);
}

int CountDateCodes(std::string_view definition) {
    int count = 0;
    for (std::size_t i = 0; i < definition.size(); ++i) {
        // Tests each position for itself, which cannot count a code twice because a match must
        // begin with a percent sign. "%D1 %D6 %D5" gives 2, since 6 is not a date code.
        if (definition.substr(i).starts_with("%D") && HasDigit(definition, i + 2, '1', '5')) ++count;
    }
    return count;
}

}  // namespace zyv::kodak_notation
