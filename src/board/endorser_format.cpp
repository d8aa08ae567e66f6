#include "board/endorser_format.h"

#include <algorithm>
#include <cstdio>

#include "platform/host/assertion.h"
#include "platform/host/setting_keys.h"
#include "ui/models/endorser_rules.h"
#include "ui/notation/date_tokens.h"

namespace zyv {
namespace {

constexpr std::uint32_t kDefaultMaxDigits = 5;
constexpr std::uint32_t kMostDigits = 39;

enum class Padding { Zeros, Blanks };

// `width` has at most two digits.
std::string Decimal(std::int32_t number, std::uint32_t width, Padding padding) {
    char text[100];
    std::snprintf(text, sizeof text, padding == Padding::Zeros ? "%0*d" : "%*d", static_cast<int>(width),
                  number);
    return text;
}

std::uint32_t PrintedDigits(const Board& board, std::uint32_t digits) {
    const std::uint32_t maxDigits = board.UiBag().Dword(key::kEaPageIndexMaxDigits, kDefaultMaxDigits);
    host::Verify(board.m_pcmdSetNative->ClampPageIndexDigits(digits, maxDigits), Board::kAssertionUnit,
                 "bGotIndex");
    return std::min(digits, kMostDigits);
}

std::size_t RoomBeside(const Board& board, std::uint32_t digits) {
    std::int32_t room = 0;
    host::Verify(board.m_pcmdSetNative->GetFormatStringRoom(room, digits), Board::kAssertionUnit, "bGotCap");
    return static_cast<std::size_t>(std::max(room, 0));
}

// A Canon scanner counts on from the number in its text; the others are told the start value apart.
std::string Placeholder(const Board& board, std::uint32_t digits, std::uint32_t start) {
    if (board.MakeIsCanon())
        return '[' + Decimal(static_cast<std::int32_t>(start), digits, Padding::Zeros) + ']';
    return '%' + Decimal(static_cast<std::int32_t>(digits), 2, Padding::Zeros) + "ud";
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

}  // namespace

bool ValidateEndorserFormatGroup(const Board& board, GroupEntries& group) {
    const auto numberOf = [&](const char* name) { return EntryOf(group, name).m_Value.GetDword(); };
    const bool counterOn = numberOf(key::kEaPageIndexEnable) & counter_bit::kCounter;
    const std::uint32_t wantedDigits = numberOf(key::kEaPageIndexDigitCount);
    const std::uint32_t start = numberOf(key::kEaPageIndexStartValue);
    const bool counterWanted = counterOn && (wantedDigits != 0 || start != 0);
    const std::uint32_t digits = counterWanted ? PrintedDigits(board, wantedDigits) : 0;
    const std::size_t room = RoomBeside(board, digits);

    BagValue& format = EntryOf(group, key::kEaFormatString).m_Value;
    const bool blank = format.GetString().find_first_not_of(' ') == std::string::npos;
    std::string text = ExpandDateTokens(format.GetString()).substr(0, room);
    if (counterWanted) text += Placeholder(board, digits, start);
    format.SetString(std::move(text));

    if (blank && !counterOn) EntryOf(group, key::kEaEndorseEnable).m_Value.SetDword(0);
    MarkAllValid(group);
    return true;
}

std::string FillInCounter(std::string text, std::int32_t counter) {
    const std::size_t at = text.find('%');
    if (at == std::string::npos || at + 2 >= text.size()) return text;
    const char tens = text[at + 1];
    const char units = text[at + 2];
    if (!IsDigit(tens) || !IsDigit(units)) return text;

    const auto width = static_cast<std::uint32_t>((tens - '0') * 10 + (units - '0'));
    text.resize(at);
    return text + Decimal(counter, width, tens == '0' ? Padding::Zeros : Padding::Blanks);
}

}  // namespace zyv
