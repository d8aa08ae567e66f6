/*
 * Holds the endorser rules as small tables and lookups without any state. The capability table
 * turns the scanner's bits into one side, and that side in turn picks the attribute under which
 * the text settings are read and written. The character sets drive the text check, and the patch
 * table links the bits in the settings to the codes that a scanned page carries.
 */
#include "ui/models/endorser_rules.h"

#include <algorithm>

#include "platform/host/setting_keys.h"
#include "ui/models/setting_rows.h"
#include "ui/saturate.h"

namespace zyv {
namespace {

struct SideCapability {
    std::uint32_t bits;
    int side;
};

// Checked in this order: the first row with a bit that is set wins.
constexpr SideCapability kSideCapabilities[] = {
    {0x1, endorser_side::kEither}, {0x2 | 0x8, endorser_side::kFront}, {0x4, endorser_side::kBack}};

struct PatchType {
    std::int32_t bit;
    int code;
};

constexpr PatchType kPatchTypes[] = {{1, 3}, {2, 2}, {4, 5}, {8, 1}, {16, 4}, {32, 6}};

// Plain ranges keep this to ASCII whatever the locale, so the currency bytes pass only through a
// punctuation list.
bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string_view EndorserPunctuation(EndorserCharSet set) {
    // A5h, 80h and A3h are the yen, euro and pound signs.
    switch (set) {
        case EndorserCharSet::Fujitsu: return " -,_/\\#.[]()=+<>&:";
        case EndorserCharSet::Basic: return " -,_/\\#.[]()=+<>&:^\xA5\x80\xA3";
        case EndorserCharSet::Extended: return " -,_/\\#.[]()=+<>&:%@$*;?^!{}|\"'~`\xA5\x80\xA3";
        case EndorserCharSet::Canon: return " -,_/\\#.[]()=+<>&:^!@$%*\xA5";
        default: return " -,_/\\#.[]()=+<>&";
    }
}

// An empty text is valid, since no character breaks the rule.
bool IsValidEndorserText(EndorserCharSet set, std::string_view text) {
    const std::string_view punctuation = EndorserPunctuation(set);
    return std::ranges::all_of(
        text, [&](char c) { return IsLetterOrDigit(c) || punctuation.find(c) != std::string_view::npos; });
}

int GetEndorserCapableSide(host::Bag bag) {
    const std::uint32_t capable = SettingReader(bag).Number(key::kEaEndorseCapable);
    for (const SideCapability& row : kSideCapabilities) {
        // One shared bit is enough: 0x6 has the bits of both front and back and gives kFront, as
        // that row comes first.
        if (capable & row.bits) return row.side;
    }
    return endorser_side::kNone;
}

const char* GetEndorserSideAttribute(host::Bag bag) {
    SettingReader reader(bag);
    int side = reader.Number(key::kEaEndorseEnable);
    // A switched-off endorser still has settings, so the capability names their side: enable 0
    // with capability 0x4 gives kBackSide. After a failed read the side stays kNone, which ends at
    // kValue.
    if (side == endorser_side::kNone && !reader.Failed()) side = GetEndorserCapableSide(bag);
    switch (side) {
        case endorser_side::kFront: return attribute::kFrontSide;
        case endorser_side::kBack: return attribute::kBackSide;
        default: return attribute::kValue;
    }
}

std::int32_t ClampedDifference(std::int32_t a, std::int32_t b) {
    // Subtracting in 64 bits keeps extreme operands from overflowing before the result is clamped.
    return std::max(Saturate(std::int64_t{a} - b), 0);
}

// Only an exact single bit matches: 8 gives code 1, while the combination 3 gives 0.
int PatchCodeFromTypeBit(std::int32_t bit) {
    for (const PatchType& type : kPatchTypes) {
        if (type.bit == bit) return type.code;
    }
    return 0;
}

}  // namespace zyv
