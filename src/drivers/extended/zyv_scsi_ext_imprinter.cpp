// ZyvSCSIExt: the imprinter page, which says who prints, where, and how the page index counts.
#include <algorithm>
#include <bit>

#include "drivers/extended/zyv_scsi_ext.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"
#include "ui/models/endorser_rules.h"

namespace zyv {
namespace {

// Keeps a copy of the scanner's imprinter page and turns host settings into fields of it. Most
// setters go through SetImprinterField, which marks the field, stores the value if the scanner can
// use it, and then lets ApplyImprinterPage decide whether the page goes out. The printer setters
// store two fields together, and SetEndorserEnable also moves the text page to the new printer.
// Switching a printer off bypasses the group and sends as soon as a commit finds the page pending.
constexpr std::size_t kPageSize = 76;

constexpr BitField kPrinter{0};
constexpr BitField kPrintOnPatch = BitAt(1, 4);
constexpr BitField kPrinting = BitAt(1, 7);
constexpr BitField kCharSize{3};
constexpr BitField kCharRotation{4};
constexpr BitField kCharSpacing{5};
constexpr BitField kIndexMode{6, 0, 2};
constexpr BitField kIncrementOnPatch = BitAt(6, 2);
constexpr BitField kResetOnPatch = BitAt(6, 3);
constexpr BitField kIndexOn = BitAt(6, 7);
constexpr BitField kDigitCount{9};
constexpr BitField kStep = BytesAt(12, 2);
constexpr BitField kStartValue = BytesAt(18, 4);
constexpr BitField kResetValue = BytesAt(22, 4);
constexpr BitField kIncrementPatch{26};
constexpr BitField kResetPatch{27};
constexpr BitField kOffsetTop = BytesAt(72, 2);
constexpr BitField kOffsetLeft = BytesAt(74, 2);

// The scanner's code for the patch that a patch type setting names.
std::uint32_t PatchCode(std::uint32_t type) {
    return static_cast<std::uint32_t>(PatchCodeFromTypeBit(static_cast<std::int32_t>(type)));
}

// The printer for a value of "EA.Endorse.enable"; 0 when the scanner has none of that kind.
int PrinterToEnable(const CapabilityRecord& scanner, std::uint32_t value) {
    constexpr std::uint32_t kFifthPrinter = 16;
    const auto firstOf = [&](int first, int last) {
        for (int printer = first; printer <= last; ++printer) {
            if (scanner.HasPrinter(printer)) return printer;
        }
        return 0;
    };
    // The lower number of a pair wins: with printers 2 and 3 fitted, kBack gives 3 and an unlisted
    // value gives 2.
    switch (value) {
        case endorser_side::kNone: return 0;
        case endorser_side::kFront: return firstOf(1, 2);
        case endorser_side::kBack: return firstOf(3, 4);
        case kFifthPrinter: return firstOf(5, 5);
        default: return firstOf(1, 5);
    }
}

// The number that the last `digits` digits of `value` form.
std::uint32_t LastDigits(std::uint32_t value, std::uint32_t digits) {
    // Stopping once the modulus exceeds the value keeps it within 64 bits, however many digits are
    // asked for. 12345 with 3 digits gives 12345 % 1000 = 345; 12 with 5 digits stops at 100 and
    // stays 12; 0 digits leave a modulus of 1, so the result is 0.
    std::uint64_t modulus = 1;
    for (; digits > 0 && modulus <= value; --digits) modulus *= 10;
    return static_cast<std::uint32_t>(value % modulus);
}

}  // namespace

// These are the fields a group is made of, and each is marked by some setter below. A field added
// here needs a setter that marks it, or its group stays incomplete.
VendorPage MakeImprinterPage() {
    return {kPageSize,
            std::array{kPrinter, kPrintOnPatch, kPrinting, kCharSize, kCharRotation, kCharSpacing, kIndexMode,
                       kIncrementOnPatch, kResetOnPatch, kIndexOn, kDigitCount, kStep, kStartValue,
                       kResetValue, kIncrementPatch, kResetPatch, kOffsetTop, kOffsetLeft}};
}

// A setting counts for its group even when the scanner lacks that one function; it could never print
// otherwise.
template <class T>
bool ZyvSCSIExt<T>::MarkImprinterField(BitField field) {
    if (!m_capabilityRecord.HasImprinter()) return false;
    m_imprinterPage.Mark(field);
    return true;
}

// The mark comes before the test of capable, so a setting that the scanner lacks still fills its
// place in the group. The caller then gets false, and the stored value stays as it was.
template <class T>
bool ZyvSCSIExt<T>::SetImprinterField(BitField field, Value value, bool commit, bool capable) {
    if (!MarkImprinterField(field) || !capable) return false;
    m_imprinterPage.Store(field, value);
    return ApplyImprinterPage(commit);
}

template <class T>
bool ZyvSCSIExt<T>::ApplyImprinterPage(bool commit) {
    return !m_imprinterPage.TakeGroupToSend(commit) || SendImprinterPage();
}

template <class T>
bool ZyvSCSIExt<T>::SendImprinterPage() {
    m_imprinterPage.SetPending(false);
    return this->SendData(m_imprinterPage.Data(), extended_data::kImprinterPage,
                          static_cast<std::uint16_t>(m_imprinterPage.Get(kPrinter)));
}

template <class T>
bool ZyvSCSIExt<T>::SetEndorserEnable(Value value, bool commit) {
    const int printer = PrinterToEnable(m_capabilityRecord, value);
    // Both fields are marked before printer is tested, so a request for no printer still counts
    // for the group.
    if (!MarkImprinterField(kPrinting) || !MarkImprinterField(kPrinter) || printer == 0) return false;

    m_imprinterPage.Store(kPrinting, 1);
    // Must come before the new printer is stored, because it compares with the old one. A change
    // makes the text page pending, so that the text goes out again for the new printer.
    if (m_imprinterPage.Get(kPrinter) != static_cast<Value>(printer)) m_imprinterText.SetPending(true);
    m_imprinterPage.Store(kPrinter, printer);
    SelectTextPrinter(printer);
    return ApplyImprinterPage(commit);
}

// Unlike SetEndorserEnable, this leaves the text page alone; SetEndorserSelectionB picks the
// printer there, also by way of SelectedPrinter.
template <class T>
bool ZyvSCSIExt<T>::SetEndorserSelectionA(Value value, bool commit) {
    const int printer = m_capabilityRecord.SelectedPrinter(value);
    if (!MarkImprinterField(kPrinting) || !MarkImprinterField(kPrinter) || printer == 0) return false;

    m_imprinterPage.Store(kPrinting, 1);
    m_imprinterPage.Store(kPrinter, printer);
    return ApplyImprinterPage(commit);
}

// Printers come in pairs. Switching one off does not wait for the rest of the group.
template <class T>
bool ZyvSCSIExt<T>::SwitchPrinterOff(int first, bool commit) {
    // With printer 4 fitted but not 3, a first of 3 gives 4.
    const int printer = m_capabilityRecord.HasPrinter(first) ? first : first + 1;
    if (!m_capabilityRecord.HasPrinter(printer)) return false;

    m_imprinterPage.Store(kPrinting, 0);
    m_imprinterPage.Store(kPrinter, printer);
    return !commit || !m_imprinterPage.IsPending() || SendImprinterPage();
}

template <class T>
bool ZyvSCSIExt<T>::SetEndorseEnableA(Value, bool commit) {
    return SwitchPrinterOff(1, commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetEndorseEnableB(Value, bool commit) {
    return SwitchPrinterOff(3, commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetImprintOnPatch(Value value, bool commit) {
    if (!MarkImprinterField(kPrintOnPatch)) return false;
    if (this->Has(Capability::PrintOnPatch)) m_imprinterPage.Store(kPrintOnPatch, value != 0);
    // Until a printer has been chosen the page still names printer 0, so the commit is held back.
    return ApplyImprinterPage(commit && m_imprinterPage.Get(kPrinter) != 0);
}

template <class T>
bool ZyvSCSIExt<T>::SetPageIndexEnable(Value value, bool commit) {
    if (!MarkImprinterField(kIndexMode)) return false;
    // Counting needs the counter bit and at least one way to count; kCounter alone leaves the
    // index off. While it is off, kIndexMode keeps the mode stored before.
    m_bPageIndexOn = (value & counter_bit::kCounter) &&
                     (value & (counter_bit::kDown | counter_bit::kUp | counter_bit::kIncOnPatch));
    if (m_bPageIndexOn) m_imprinterPage.Store(kIndexMode, value);
    return SetImprinterField(kIndexOn, m_bPageIndexOn, commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetPageIndexIncOnPatch(Value value, bool commit) {
    // kUp wins over kIncOnPatch: with both bits set, the patch increment is stored as off.
    // Switching it off needs no capability beyond the imprinter itself.
    const bool on =
        (value & counter_bit::kCounter) && (value & counter_bit::kIncOnPatch) && !(value & counter_bit::kUp);
    return SetImprinterField(kIncrementOnPatch, on, commit, !on || this->Has(Capability::IncrementOnPatch));
}

template <class T>
bool ZyvSCSIExt<T>::SetPageIndexResetOnPatch(Value value, bool commit) {
    const bool counts = value & counter_bit::kCounter;
    return SetImprinterField(kResetOnPatch, counts && (value & counter_bit::kResetOnPatch), commit,
                             !counts || this->Has(Capability::ResetOnPatch));
}

template <class T>
bool ZyvSCSIExt<T>::SetPageIndexIncPatchType(Value value, bool commit) {
    return SetImprinterField(kIncrementPatch, PatchCode(value), commit,
                             this->Has(Capability::IncrementOnPatch));
}

template <class T>
bool ZyvSCSIExt<T>::SetPageIndexResetPatchType(Value value, bool commit) {
    return SetImprinterField(kResetPatch, PatchCode(value), commit, this->Has(Capability::ResetOnPatch));
}

template <class T>
bool ZyvSCSIExt<T>::SetPageIndexResetValue(Value value, bool commit) {
    return SetImprinterField(kResetValue, value, commit, this->Has(Capability::ResetOnPatch));
}

template <class T>
bool ZyvSCSIExt<T>::SetPageIndexDigitCount(Value value, bool commit) {
    const Value least = UserSettings(*m_lpQMDSpec).Dword(key::kEaPageIndexMinDigits);
    return SetImprinterField(kDigitCount, std::max(value, least), commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetPageIndexStartValue(Value value, bool commit) {
    if (const host::Bag settings = UserSettings(*m_lpQMDSpec)) {
        // The digit count falls back to the greatest count, then to 1, and is raised to the least.
        // With a count of 3 and a least of 4, 123456 becomes 3456.
        const Value digits =
            settings.Dword(key::kEaPageIndexDigitCount, settings.Dword(key::kEaPageIndexMaxDigits, 1));
        value = LastDigits(value, std::max(digits, settings.Dword(key::kEaPageIndexMinDigits)));
    }
    m_imprinterPage.Mark(kStartValue);
    // The scanner has counted on since the last page, so the same value is news to it.
    if (m_capabilityRecord.HasImprinter()) m_imprinterPage.SetPending(true);
    return SetImprinterField(kStartValue, value, commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetPageIndexIncValue(Value value, bool commit) {
    return SetImprinterField(kStep, value, commit);
}

template <class T>
bool ZyvSCSIExt<T>::GetCounterValue(Value& value) {
    const Value step = m_imprinterPage.Get(kStep);
    // Value is unsigned, so a step of 1 counting down comes out as 0xFFFFFFFF, which is -1 to a
    // reader that takes it as signed.
    value = m_imprinterPage.Get(kIndexMode) & counter_bit::kDown ? 0 - step : step;
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::SetTextOffsetTop(Value value, bool commit) {
    return SetImprinterField(kOffsetTop, value, commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetTextOffsetLeft(Value value, bool commit) {
    return SetImprinterField(kOffsetLeft, value, commit, this->Has(Capability::LeftTextOffset));
}

template <class T>
bool ZyvSCSIExt<T>::SetCharRotation(Value value, bool commit) {
    // Only a single rotation bit is taken, and only if the scanner has it. 3 has two bits, so 0 is
    // stored.
    const Value rotation = std::has_single_bit(value) ? value & m_capabilityRecord.CharRotations() : 0;
    return SetImprinterField(kCharRotation, rotation, commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetCharSize(Value value, bool commit) {
    // Without the capability this stores 0 and carries on, where a false capable would refuse the
    // setting.
    return SetImprinterField(kCharSize, this->Has(Capability::CharMaxSizeCode) ? value : 0, commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetCharSpacing(Value value, bool commit) {
    return SetImprinterField(kCharSpacing, this->Has(Capability::CharMaxSpacing) ? value : 0, commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetFormatStringType(Value value, bool) {
    if (!m_capabilityRecord.HasImprinter()) return false;
    const bool type = value != 0;
    // The type has no field in the page, so a change has to set the page pending by hand. Nothing
    // is sent here; that is left to a later setter.
    if (std::exchange(m_bFormatStringType, type) != type) m_imprinterPage.SetPending(true);
    return true;
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
