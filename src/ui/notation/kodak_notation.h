// The print strings of the imprinter of a Kodak i5200V or i5600V.
#pragma once

#include "ui/notation/print_sample.h"

namespace zyv::kodak_notation {

// A counter layout is also the index of its code.
constexpr int kLeadingSpaces = 0;
constexpr int kLeadingZeros = 1;
constexpr int kNoPadding = 2;
inline constexpr std::string_view kCounterCodes[] = {"%C1", "%C2", "%C3"};

// In the order of the dialog's list.
inline constexpr PrintCode kDateTimeCodes[] = {
    {"%T1", 8, "%H:%M:%S"},  {"%D1", 10, "%Y/%m/%d"}, {"%D2", 7, "%Y%j"},
    {"%D3", 10, "%m/%d/%Y"}, {"%D4", 3, "%j"},        {"%D5", 10, "%d/%m/%Y"},
};

// Every counter code is padded by `layout`, whatever layout it names itself.
std::string RenderSample(std::string_view definition, std::string_view counter, int digits, int layout);

// The scanner takes one counter code and one date code at most. Neither search honours "\%".
CounterCodes FindCounterCodes(std::string_view definition);
int CountDateCodes(std::string_view definition);

}  // namespace zyv::kodak_notation
