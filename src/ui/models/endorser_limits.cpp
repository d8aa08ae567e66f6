// What each type of printer allows: digit counts, counter values, text length and punctuation.
#include <algorithm>
#include <limits>

#include "platform/host/setting_values.h"
#include "ui/models/endorser_text_properties.h"

namespace zyv {
namespace {

// Signed copies, so that comparing them with the signed digit counts mixes no signedness.
constexpr std::int32_t kShortCounter = kNarrowCounterDigits;
constexpr std::int32_t kLongCounter = kWideCounterDigits;
// Scanners report their digit counts in a byte; a damaged store must not make the list endless.
constexpr std::int32_t kMostDigits = 255;

// A maximum of 5 gives the 16-bit type. A maximum of 8 gives the 24-bit type if the minimum is 0,
// and otherwise the 32-bit type. Any other maximum gives None.
PrinterType FujitsuType(std::int32_t maxDigits, std::int32_t minDigits) {
    if (maxDigits == kShortCounter) return PrinterType::Fujitsu16Bit;
    if (maxDigits != kLongCounter) return PrinterType::None;
    return minDigits == 0 ? PrinterType::Fujitsu24Bit : PrinterType::Fujitsu32Bit;
}

// 3 digits give 999, and 0 or fewer give 0. Ten nines do not fit in 32 bits, so from 10 digits on
// the limit is the largest signed 32-bit value.
std::uint32_t AllNines(std::int32_t digits) {
    if (digits >= 10) return std::numeric_limits<std::int32_t>::max();
    std::uint32_t nines = 0;
    for (int i = 0; i < digits; ++i) nines = nines * 10 + 9;
    return nines;
}

}  // namespace

// Works from the printer kind to the type, and from the type to the list of digit counts. For
// kOtherMake the make decides, so m_strMake has to be read before this call.
void EndorserTextProperties::SetPrinterType(std::int32_t maxDigits, std::int32_t minDigits) {
    switch (m_nPrinterKind) {
        case printer_kind::kFujitsu: m_nPrinterType = FujitsuType(maxDigits, minDigits); break;
        case printer_kind::kOtherMake:
            m_nPrinterType = m_strMake == make_name::kBbh || m_strMake == make_name::kKodak
                                 ? PrinterType::Imprinter
                                 : PrinterType::OtherEndorser;
            break;
        case printer_kind::kImprinter: m_nPrinterType = PrinterType::Imprinter; break;
        default: m_nPrinterType = PrinterType::None;
    }

    // A maximum below `least` leaves the list empty, and GetDigitChoice then answers 0. A range of
    // 3 to 8 offers six counts.
    const auto offerFrom = [&](std::int32_t least) {
        ClearDigitChoices();
        for (auto digits = least; digits <= std::min(maxDigits, kMostDigits); ++digits)
            AddDigitChoice(digits);
    };
    switch (m_nPrinterType) {
        case PrinterType::None: m_aDigitChoices = {0}; break;
        case PrinterType::Fujitsu16Bit: m_aDigitChoices = {kShortCounter}; break;
        case PrinterType::Fujitsu24Bit: m_aDigitChoices = {kShortCounter, kLongCounter}; break;
        case PrinterType::Fujitsu32Bit: offerFrom(std::max(minDigits, 1)); break;
        default: offerFrom(1);
    }
    // The list may have become shorter, so an index past its end goes back to the first entry; one
    // that still fits is kept, though it may now name another count.
    if (m_nDigitIndex >= GetDigitChoiceCount()) m_nDigitIndex = 0;
}

std::int32_t EndorserTextProperties::GetDigitChoice(int index) const {
    return index >= 0 && index < GetDigitChoiceCount() ? m_aDigitChoices[index] : 0;
}

int EndorserTextProperties::AddDigitChoice(std::int32_t digits) {
    m_aDigitChoices.push_back(digits);
    return GetDigitChoiceCount() - 1;
}

// With room for 80 characters, a 5-digit counter on the 16-bit or 24-bit type leaves 80 - 5 - 3 =
// 72, and an 8-digit one also leaves 72, as it needs no format characters. OtherEndorser sets
// aside the maximum digit count whatever `used` is, and Imprinter sets aside nothing.
std::int32_t EndorserTextProperties::GetRemainingChars(std::int32_t used) const {
    const std::int32_t besideCounter = ClampedDifference(GetMaxChars(), used);
    switch (m_nPrinterType) {
        case PrinterType::Fujitsu16Bit:
        case PrinterType::Fujitsu24Bit:
            return used == kLongCounter ? besideCounter
                                        : ClampedDifference(besideCounter, kCounterFormatLength);
        case PrinterType::Fujitsu32Bit: return besideCounter;
        case PrinterType::OtherEndorser: return ClampedDifference(GetMaxChars(), m_nMaxDigits);
        case PrinterType::Imprinter: return std::max(GetMaxChars(), 0);
        default: return 0;
    }
}

// The 16-bit and 24-bit types are bounded by the counter's width, not by its digits: 5 digits
// reach 65535 or 16777215. The 32-bit type takes 4 digits as 9999, but counts outside 3 to 7 as
// eight nines. A digit count that the first two types do not offer gives 0.
std::uint32_t EndorserTextProperties::GetCounterMax(std::int32_t digits) const {
    switch (m_nPrinterType) {
        case PrinterType::None: return 0;
        case PrinterType::Fujitsu16Bit: return digits == kShortCounter ? 0xFFFF : 0;
        case PrinterType::Fujitsu24Bit:
            return digits == kShortCounter || digits == kLongCounter ? 0xFFFFFF : 0;
        case PrinterType::Fujitsu32Bit:
            return AllNines(digits >= 3 && digits < kLongCounter ? digits : kLongCounter);
        default: return AllNines(digits);
    }
}

std::string_view EndorserTextProperties::GetAllowedChars() const {
    // The literal is tested for starting with the make, not the other way round, so the make
    // matches with or without the trailing blank, and an empty make matches too.
    if (std::string_view("FUJITSU ").starts_with(m_strMake))
        return EndorserPunctuation(EndorserCharSet::Fujitsu);
    switch (m_nPrinterKind) {
        case printer_kind::kImprinter: return EndorserPunctuation(EndorserCharSet::Extended);
        case printer_kind::kOtherMake: return EndorserPunctuation(EndorserCharSet::Basic);
        default: return EndorserPunctuation(EndorserCharSet::Default);
    }
}

}  // namespace zyv
