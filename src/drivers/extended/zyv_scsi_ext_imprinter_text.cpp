// ZyvSCSIExt: the page that carries the imprinter's text.
#include "drivers/extended/imprinter_text.h"
#include "drivers/extended/zyv_scsi_ext.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

constexpr BitField kPrinter{0};
constexpr BitField kKind{1};
constexpr BitField kTextSize{2};  // with the terminator; 0 until there is a text
constexpr BitField kText{4};      // its first character

// With the first kind the imprinter appends the page index; the second has a counter format in the text.
constexpr std::uint8_t kPlainText = 1, kFormattedText = 2;

std::uint8_t TextKindOf(const CapabilityRecord& scanner) {
    return scanner.RoomOfKind(kFormattedText) ? kFormattedText : kPlainText;
}

}  // namespace

VendorPage MakeImprinterTextPage() { return {kText.at + kMaxImprinterText + 1, std::array{kPrinter, kText}}; }

// The printer counts as given, whichever setting chose it. The selection arrives after the text, so waiting
// for it would leave the first batch without its text.
template <class T>
void ZyvSCSIExt<T>::SelectTextPrinter(Value printer) {
    m_imprinterText.Mark(kPrinter);
    m_imprinterText.Store(kPrinter, printer);
}

// Unlike the other pages, this one keeps its marks until it has something to send.
template <class T>
bool ZyvSCSIExt<T>::ApplyImprinterText(std::uint8_t kind, bool commit) {
    VendorPage& page = m_imprinterText;
    if (!page.IsPending() || !commit || !page.TakeGroup()) return true;
    page.SetPending(false);
    page.Write(kKind, kind);
    return this->SendData(page.Data().first(kText.at + page.Get(kTextSize)), extended_data::kImprinterText,
                          static_cast<std::uint16_t>(kind << 8 | page.Get(kPrinter)));
}

template <class T>
bool ZyvSCSIExt<T>::SetEndorserSelectionB(Value value, bool commit) {
    if (!m_capabilityRecord.HasImprinter()) return false;
    m_imprinterText.Mark(kPrinter);

    const int printer = m_capabilityRecord.SelectedPrinter(value);
    if (printer == 0) {
        m_imprinterText.Write(kPrinter, 0);
        return false;
    }
    SelectTextPrinter(printer);
    return ApplyImprinterText(TextKindOf(m_capabilityRecord), commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetFormatString(std::string_view format, bool commit) {
    if (!m_capabilityRecord.HasImprinter()) return false;
    const std::uint8_t kind =
        MakeBeginsWith(make_name::kFujitsu) ? kFormattedText : TextKindOf(m_capabilityRecord);
    const std::string text = ImprinterText(format, {.canon = MakeBeginsWith(make_name::kCanon),
                                                    .countsItself = kind == kPlainText,
                                                    .room = this->GetCapability(Capability::FormatStringMax),
                                                    .counterDigits = m_capabilityRecord.MaxDigits()});

    VendorPage& page = m_imprinterText;
    page.Mark(kText);
    if (!m_bImprinterTextStored || text != TextOf(page.Data().subspan(kText.at))) {
        m_bImprinterTextStored = true;
        const ConstBytes terminated(reinterpret_cast<const std::uint8_t*>(text.c_str()), text.size() + 1);
        page.Write(kText.at, terminated);
        page.Write(kTextSize, static_cast<std::uint32_t>(terminated.size()));
        page.SetPending(true);
    }
    return ApplyImprinterText(kind, commit);
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
