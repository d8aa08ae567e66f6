// The print strings of a B+H imprinter.
#pragma once

#include "ui/notation/print_sample.h"

namespace zyv::bbh_notation {

// A counter layout is also the index of its code.
constexpr int kLeadingZeros = 0;
constexpr int kLeadingSpaces = 1;
constexpr int kTrailingSpaces = 2;
inline constexpr std::string_view kCounterCodes[] = {"%#00", "%#10", "%#20"};

// Both tables are in the order of the dialog's lists.
inline constexpr PrintCode kDateTimeCodes[] = {
    {"%T0", 5, "%H:%M"},    {"%T1", 8, "%H:%M:%S"},  {"%T2", 8, "%I:%M %p"}, {"%T3", 11, "%I:%M:%S %p"},
    {"%D0", 8, "%y/%m/%d"}, {"%D1", 10, "%Y/%m/%d"}, {"%D2", 8, "%m/%d/%y"}, {"%D3", 10, "%m/%d/%Y"},
    {"%D4", 8, "%d/%m/%y"}, {"%D5", 10, "%d/%m/%Y"}, {"%D6", 2, "%d"},       {"%D7", 2, "%m"},
    {"%D8", 2, "%y"},       {"%D9", 4, "%Y"},
};
// The euro sign, the yen sign and the scanner's serial number.
inline constexpr PrintCode kSpecialCodes[] = {{"%A0128", 1}, {"%A0165", 1}, {"%S0", 12}};

// Every counter code is padded by `layout`, whatever layout it names itself.
std::string RenderSample(std::string_view definition, std::string_view counter, int digits, int layout);
bool IsPrintableCode(unsigned char code);

// Takes any digit as a code's last character, where the sample takes only "0".
CounterCodes FindCounterCodes(std::string_view definition);

}  // namespace zyv::bbh_notation
