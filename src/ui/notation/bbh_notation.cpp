/*
 * Turns a print string with B+H codes into a sample of the printed text, and finds the counter
 * codes in it. RenderSample pads the counter once, then lets RenderPrintString walk the string
 * with the date table and a callback. The callback tries counter codes, then the serial number,
 * then character codes, and answers nullopt when none begins at that place. FindCounterCodes goes
 * through a matcher of its own, which is looser than the sample's.
 */
#include "ui/notation/bbh_notation.h"

#include <algorithm>

namespace zyv::bbh_notation {
namespace {

constexpr std::size_t kCounterCodeLength = 4;
constexpr std::string_view kSerialNumberCode = "%S0";
// Twelve characters, the length that kSpecialCodes gives for "%S0"; change both together.
constexpr char kSampleSerialNumber[] = "SN:123456789";
constexpr std::string_view kCharacterCode = "%A0";
constexpr std::size_t kCharacterDigits = 3;

// Delete, the holes of code page 1252 and the non-breaking space.
constexpr unsigned char kUnprintable[] = {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0xA0};

std::optional<RenderedCode> RenderCharacter(std::string_view rest) {
    if (!rest.starts_with(kCharacterCode)) return std::nullopt;
    const std::size_t length = kCharacterCode.size() + kCharacterDigits;
    unsigned char code = 0;  // a number above 255 keeps its low 8 bits
    for (std::size_t i = kCharacterCode.size(); i < length; ++i) {
        // Exactly three digits are required, so "%A065" is no character code, while "%A0065" gives
        // "A".
        if (!HasDigit(rest, i)) return std::nullopt;
        // The cast in each round does the wrapping: "%A0300" runs through 3 and 30 to 300, which
        // is kept as 44, a comma.
        code = static_cast<unsigned char>(code * 10 + (rest[i] - '0'));
    }
    // An unprintable code still takes up one place, shown as an asterisk, so the sample keeps its
    // length.
    return RenderedCode{std::string(1, IsPrintableCode(code) ? static_cast<char>(code) : '*'), length};
}

std::size_t CounterCodeLength(std::string_view rest, std::optional<int>& layout) {
    if (rest.size() < kCounterCodeLength || !rest.starts_with("%#") || !HasDigit(rest, 2, '0', '2')) return 0;
    // Set before the last character is checked: "%#1x" reports layout 1 along with length 0.
    layout = rest[2] - '0';
    return HasDigit(rest, 3) ? kCounterCodeLength : 0;
}

}  // namespace

std::string RenderSample(std::string_view definition, std::string_view counter, int digits, int layout) {
    std::string padded = CounterPadding(counter, digits, layout == kLeadingZeros ? '0' : ' ');
    // The padding is already in the string, so inserting at 0 puts the counter before it, and
    // inserting at the end puts it after. Padding "00" and counter "7" give "007".
    padded.insert(layout == kTrailingSpaces ? 0 : padded.size(), counter);

    return RenderPrintString(definition, kDateTimeCodes,
                             [&](std::string_view rest) -> std::optional<RenderedCode> {
                                 for (const std::string_view code : kCounterCodes) {
                                     if (rest.starts_with(code)) return RenderedCode{padded, code.size()};
                                 }
                                 if (rest.starts_with(kSerialNumberCode))
                                     return RenderedCode{kSampleSerialNumber, kSerialNumberCode.size()};
                                 return RenderCharacter(rest);
                             });
}

bool IsPrintableCode(unsigned char code) {
    // The parameter is unsigned, so codes from 128 up pass the comparison with the blank; as a
    // signed char they would be negative and fail.
    return code >= ' ' && std::ranges::count(kUnprintable, code) == 0;
}

CounterCodes FindCounterCodes(std::string_view definition) {
    return CollectCounterCodes(definition, CounterCodeLength);
}

}  // namespace zyv::bbh_notation
