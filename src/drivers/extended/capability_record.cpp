/*
 * Expands a compact answer of at most 255 bytes into a 608-byte record in which each list of
 * offsets has a fixed place, and then reads the imprinter capabilities out of that record. Unpack
 * has to come before Decode, which looks only at the record. Decoding mostly reads, but working
 * out the text room can also clear the minimum digits in the record, so the record's later readers
 * see the changed value.
 */
#include "drivers/extended/capability_record.h"

#include <algorithm>

#include "drivers/capabilities.h"

namespace zyv {
namespace {

using enum Capability;

constexpr std::size_t kMaxSizeCode = 7, kMaxSpacing = 8;
constexpr std::size_t kLeftOffset = 66, kListFormat = 67;
constexpr std::uint8_t kHasLeftOffset = 0x80, kFourLists = 4;
constexpr std::size_t kEntryCount = 84, kEntries = 86;
// Of a text entry, of a list's count field and of an offset.
constexpr std::size_t kWordSize = 2;

// The lists stand 130 bytes apart: a count field of 2 bytes and 64 offsets of 2 bytes. The fourth,
// at 478, therefore ends at 608, exactly the record's size. Raising kMaxOffsets means moving the
// lists and enlarging the record.
struct OffsetList {
    std::size_t at;  // of its count field
    Capability present;
    Capability count;
    Capability values;
};
// One for each of the printers 1 to 4. The first lies over the second and later text entries.
constexpr OffsetList kOffsetLists[] = {
    {88, HasOffsetList1, OffsetCount1, OffsetList1},
    {218, HasOffsetList2, OffsetCount2, OffsetList2},
    {348, HasOffsetList3, OffsetCount3, OffsetList3},
    {478, HasOffsetList4, OffsetCount4, OffsetList4},
};

// Moves up to `size` bytes off the front of `rest`.
void TakeBytes(ConstBytes& rest, std::size_t size, std::uint8_t* destination) {
    // An answer that runs out gives fewer bytes or none; the destination beyond them is not
    // written.
    const ConstBytes taken = rest.first(std::min(size, rest.size()));
    std::ranges::copy(taken, destination);
    rest = rest.subspan(taken.size());
}

std::uint32_t ListLength(std::uint8_t count) {
    // The count byte can say up to 255, but a longer list would run into the next one's place.
    return std::min<std::uint32_t>(count, Capabilities::kMaxOffsets);
}

}  // namespace

void CapabilityRecord::Unpack(const Answer& answer) {
    // Clears what an earlier answer left, since the copies below fill only part of the record.
    bytes = {};
    ConstBytes rest = answer;
    // A scanner that counts no text entry may still have one, unless the lists begin in its place.
    const bool hasLists = (answer[kLeftOffset] & kHasLeftOffset) && answer[kListFormat] == kFourLists;
    // With lists and a count of 0, the first list begins right at 86 in the answer; taking an
    // entry there would swallow its count field.
    const std::size_t entries = std::max<std::size_t>(answer[kEntryCount], hasLists ? 0 : 1);
    TakeBytes(rest, kEntries + kWordSize * entries, bytes.data());
    if (!hasLists) return;

    for (const OffsetList& list : kOffsetLists) {
        // The answer packs the lists one after another, so each starts where the last one stopped.
        // Once the answer is used up, the length is 0.
        const std::size_t length = rest.empty() ? 0 : ListLength(rest.front());
        // Text entries copied above may already lie here, so the space is cleared before a
        // possibly short copy. A count of 3 clears and takes 8 bytes; with nothing left, the count
        // field becomes 0 and the list is empty.
        std::fill_n(&bytes[list.at], kWordSize * (1 + length), 0);
        TakeBytes(rest, kWordSize * (1 + length), &bytes[list.at]);
    }
}

std::optional<std::uint8_t> CapabilityRecord::RoomOfKind(std::uint8_t kind) const {
    // The first entry is looked at even when the count is 0. With the largest count, 255, the
    // search ends at 86 + 510 = 596, still inside the record.
    const std::size_t entries = std::max<std::size_t>(bytes[kEntryCount], 1);
    for (std::size_t at = kEntries; at < kEntries + kWordSize * entries; at += kWordSize) {
        if (bytes[at] == kind) return bytes[at + 1];
    }
    return {};
}

void CapabilityRecord::Decode(Capabilities& capabilities, bool extendedModel) {
    DecodePrinters(capabilities);
    DecodeOffsetLists(capabilities);
    capabilities.Set(FormatStringMax, DecodeTextRoom(extendedModel));
}

void CapabilityRecord::DecodePrinters(Capabilities& capabilities) const {
    constexpr std::uint32_t kAnyVirtual = 1, kFirstPair = 2, kSecondPair = 4;
    constexpr std::uint32_t kFifthPrinter = 0x10, kOtherKind = 0x20;
    constexpr std::uint8_t kHasOtherKind = 0x40, kPrintsOnPatch = 0x04;
    constexpr std::uint8_t kIncrementsOnPatch = 0x04, kResetsOnPatch = 0x08;

    // With printers 1, 3 and 5 and no other kind, this is 0x10, and Endorser below becomes 2 | 4 |
    // 1 = 7.
    const std::uint32_t virtualPrinters =
        (HasPrinter(5) ? kFifthPrinter : 0) | (bytes[kMorePrinters] & kHasOtherKind ? kOtherKind : 0);
    capabilities.Set(VirtualImprinters, virtualPrinters);
    capabilities.Set(Endorser, (HasPrinter(1) || HasPrinter(2) ? kFirstPair : 0) |
                                   (HasPrinter(3) || HasPrinter(4) ? kSecondPair : 0) |
                                   (virtualPrinters ? kAnyVirtual : 0));
    capabilities.Set(CharMaxSizeCode, bytes[kMaxSizeCode]);
    capabilities.Set(CharMaxSpacing, bytes[kMaxSpacing]);
    capabilities.Set(PrintOnPatch, bytes[kPrinters] & kPrintsOnPatch);
    capabilities.Set(IncrementOnPatch, PageIndexModes() & kIncrementsOnPatch);
    capabilities.Set(ResetOnPatch, PageIndexModes() & kResetsOnPatch);
    capabilities.Set(LeftTextOffset, bytes[kLeftOffset] & kHasLeftOffset);
}

void CapabilityRecord::DecodeOffsetLists(Capabilities& capabilities) const {
    int printer = 0;
    for (const OffsetList& list : kOffsetLists) {
        const std::uint32_t length = ListLength(bytes[list.at]);
        // Presence comes from the printer bits and not from the list, so a printer may be present
        // with a count of 0. The order of kOffsetLists gives the printer numbers.
        capabilities.Set(list.present, HasPrinter(++printer));
        capabilities.Set(list.count, length);
        for (std::uint32_t i = 0; i < length; ++i) {
            capabilities.SetOffset(list.values, i, LoadBig(bytes, list.at + kWordSize * (1 + i), kWordSize));
        }
    }
}

std::uint32_t CapabilityRecord::DecodeTextRoom(bool extendedModel) {
    constexpr std::uint8_t kPlainText = 1;
    constexpr std::uint8_t kLongCounterDigits = 9;
    constexpr int kLongCounterCost = 2, kFixedCounterCost = 5;

    const std::optional<std::uint8_t> stated = RoomOfKind(kPlainText);
    // Leaves before the digits are touched, so the minimum stays as the scanner gave it.
    if (!stated) return kDefaultTextRoom;

    int room = *stated;
    if (MaxDigits() == kLongCounterDigits) room -= kLongCounterCost;
    // An extended model that states 40 with 9 digits as minimum and maximum gets 40 - 2 - 5 + 9 =
    // 42, and its minimum becomes 0. A second call finds 0 there, takes the same path and gives 42
    // again.
    if (extendedModel && (MinDigits() == 0 || MinDigits() == MaxDigits())) {
        room -= kFixedCounterCost;
        bytes[kMinDigits] = 0;
    }
    if (MinDigits() == 0) room += bytes[kMaxDigits];
    // The costs can exceed a small stated room; a negative result would turn into a huge unsigned
    // one.
    return std::max(room, 0);
}

}  // namespace zyv
