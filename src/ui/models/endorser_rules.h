// What the dialogs, the drivers and the field checks share about the endorser: which characters it
// prints, where its settings are stored, and the patch codes that steer its counter.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host/bag.h"

namespace zyv {

namespace printer_kind {
constexpr int kFujitsu = 0;
constexpr int kOtherMake = 1;
constexpr int kImprinter = 2;
}  // namespace printer_kind

// The values of "EA.Endorse.enable".
namespace endorser_side {
constexpr int kNone = 0;
constexpr int kEither = 1;
constexpr int kFront = 2;
constexpr int kBack = 4;
}  // namespace endorser_side

// The values of "Zyvscsi.Endorser.Selection" for an imprinter.
namespace imprinter_side {
constexpr int kDisabled = 0;
constexpr int kBackPostscan = 1;
constexpr int kFrontPrescan = 8;
constexpr int kAnnotateOnly = 16;
}  // namespace imprinter_side

// The bits of "EA.page.index.enable".
namespace counter_bit {
constexpr std::uint32_t kDown = 0x01;
constexpr std::uint32_t kUp = 0x02;
constexpr std::uint32_t kIncOnPatch = 0x04;
constexpr std::uint32_t kResetOnPatch = 0x08;
constexpr std::uint32_t kCounter = 0x80;
}  // namespace counter_bit

// The bits of a driver's endorser word: what is being printed.
namespace endorser_flag {
constexpr std::uint32_t kText = 0x01;
constexpr std::uint32_t kCounter = 0x02;
}  // namespace endorser_flag

// A counter with more digits than the narrow one's is wide.
constexpr std::uint32_t kNarrowCounterDigits = 5;
constexpr std::uint32_t kWideCounterDigits = 8;
// The characters that a Fujitsu counter format takes besides its digits.
constexpr std::uint32_t kCounterFormatLength = 3;

// Any other code stands for Default.
enum class EndorserCharSet { Fujitsu, Basic, Extended, Canon, Default };

// What a print string may hold besides letters and digits.
std::string_view EndorserPunctuation(EndorserCharSet set);
bool IsValidEndorserText(EndorserCharSet set, std::string_view text);

// These take the host's bag. A store that cannot be read gives no side, and the plain attribute.
int GetEndorserCapableSide(host::Bag bag);
const char* GetEndorserSideAttribute(host::Bag bag);

// a - b, but never below 0.
std::int32_t ClampedDifference(std::int32_t a, std::int32_t b);

// The room for text beside a counter of `digits`; `minDigits` is 0 when the scanner names no minimum.
constexpr std::int32_t ClampRemainingLength(std::uint32_t total, std::uint32_t minDigits,
                                            std::uint32_t digits) {
    const bool formatCounts = minDigits == 0 && digits != kWideCounterDigits;
    const std::int64_t room = std::int64_t{total} - digits - (formatCounts ? kCounterFormatLength : 0);
    return room < 0 ? 0 : static_cast<std::int32_t>(room);
}

// The code that the scanner reports for the patch that a patch-type bit names; 0 for no such bit.
int PatchCodeFromTypeBit(std::int32_t bit);

}  // namespace zyv
