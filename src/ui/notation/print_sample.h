// What the B+H and Kodak notations share: a print string is plain text with "%" codes, "&" date tokens
// and "\%" for a percent sign, and its dialog shows a sample of the printed line.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zyv {

// A code that a dialog offers for insertion.
struct PrintCode {
    std::string_view code;
    int printedLength;
    const char* format = nullptr;  // for strftime, where it is a date or a time
};

// The sample of a code, and the number of characters that the code takes up in the print string.
struct RenderedCode {
    std::string text;
    std::size_t codeLength;
};

// Renders the code with which `rest` begins, if there is one.
using CodeRenderer = std::function<std::optional<RenderedCode>(std::string_view rest)>;

// Whatever is no code stands for itself.
std::string RenderPrintString(std::string_view definition, std::span<const PrintCode> dateTimeCodes,
                              const CodeRenderer& otherCodes);

// The fill that brings a counter to `digits` characters. A longer counter is never cut.
std::string CounterPadding(std::string_view counter, int digits, char fill);

// The counter codes of a print string. The search does not honour "\%".
struct CounterCodes {
    int count = 0;
    std::size_t firstPosition = 0;
    std::string first;
    std::optional<int> layout;  // of the last one
    std::string textWithout;
};

// Whether `text` has a digit from `least` to `most` at `position`.
constexpr bool HasDigit(std::string_view text, std::size_t position, char least = '0', char most = '9') {
    return position < text.size() && text[position] >= least && text[position] <= most;
}

// `lengthAt` answers the length of the counter code with which `rest` begins, or 0, and sets the layout.
CounterCodes CollectCounterCodes(std::string_view definition,
                                 std::size_t (*lengthAt)(std::string_view rest, std::optional<int>& layout));

}  // namespace zyv
