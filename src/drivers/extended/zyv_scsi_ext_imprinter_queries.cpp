// ZyvSCSIExt: what the host may ask about the imprinter.
#include <algorithm>

#include "drivers/extended/zyv_scsi_ext.h"
#include "drivers/fujitsu/page_f0.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"
#include "ui/models/endorser_rules.h"

namespace zyv {

// Answers the host's questions about the imprinter from the capability record, the capability
// table and the flags that the setters keep. ProbeImprinter may read page D4 again first; if that
// read fails, it gives a width of 0 and returns false. The other answers return true even when the
// value is 0. GetTextRoom takes the longest text and the digit limits, and works out how much is
// left for the text once the counter has its share.
template <class T>
bool ZyvSCSIExt<T>::ProbeImprinter(Value& counterWidth, bool refresh) {
    if (refresh && !ReadCapabilityPageD4()) {
        counterWidth = 0;
        return false;
    }
    counterWidth =
        m_capabilityRecord.MaxDigits() > kNarrowCounterDigits ? counter_width::kWide : counter_width::kNarrow;
    return m_capabilityRecord.HasImprinter();
}

template <class T>
bool ZyvSCSIExt<T>::AnswerOfImprinter(Value& value, Value answer) const {
    value = m_capabilityRecord.HasImprinter() ? answer : 0;
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::GetEndorserWord(Value& value) {
    value = (m_bFormatStringType ? endorser_flag::kText : 0) | (m_bPageIndexOn ? endorser_flag::kCounter : 0);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::GetCharRotationCapable(Value& value) {
    constexpr Value kAlwaysOffered = 2;
    value = kAlwaysOffered | m_capabilityRecord.CharRotations();
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::GetTextOffsetUnits(Value& value) {
    constexpr Value kOffsetUnits = 4;
    value = kOffsetUnits;
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::GetFormatStringMax(Value& value) {
    constexpr Value kCanonRoom = 72;
    if (MakeBeginsWith(make_name::kCanon) && this->GetCapability(Capability::FormatStringMax) > kCanonRoom) {
        // The lower limit is written back to the capability, which SetFormatString reads as its
        // room. 80 becomes 72 here, while 60 stays.
        this->m_capabilities.Set(Capability::FormatStringMax, kCanonRoom);
    }
    value = this->GetCapability(Capability::FormatStringMax);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::GetEndorseCapable(Value& value) {
    const Value kinds = this->GetCapability(Capability::Endorser);
    // Bit 0 joins any other kind, so 4 is answered as 5; 0 stays 0.
    return AnswerOfImprinter(value, kinds ? kinds | 1 : 0);
}

template <class T>
bool ZyvSCSIExt<T>::GetTextRoom(Value& value, std::uint32_t digits) {
    constexpr std::uint32_t kKodak9000LeastDigits = 4, kKodakIndexRoom = 2, kFujitsuVariableDigits = 3;
    Value textMax = 0, least = 0, most = 0;
    GetFormatStringMax(textMax);
    GetPageIndexMinDigits(least);
    GetPageIndexMaxDigits(most);
    const bool counts = UserSettings(*m_lpQMDSpec).Dword(key::kEaPageIndexEnable) & counter_bit::kCounter;

    // Signed and wider than Value, because the counter's share can exceed textMax: 3 - 4 gives -1,
    // which ends as 0 below instead of wrapping.
    std::int64_t room = textMax;
    if (m_lpQMDSpec->dwScannerFamily == scanner_family::kKodak9000) {
        if (counts) room -= std::max(digits, kKodak9000LeastDigits);
    } else if (m_lpQMDSpec->dwScannerFamily == scanner_family::kKodakOther) {
        if (counts) room -= kKodakIndexRoom;
    } else if (!MakeBeginsWith(make_name::kFujitsu)) {
        // For these makes the digits are taken off whether or not the counter is on.
        room -= most;
    } else if (counts) {
        room = ClampRemainingLength(textMax, least, least == kFujitsuVariableDigits ? digits : most);
    } else if (least != kFujitsuVariableDigits) {
        room -= kCounterFormatLength;
    }
    value = static_cast<Value>(std::max<std::int64_t>(room, 0));
    return true;
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
