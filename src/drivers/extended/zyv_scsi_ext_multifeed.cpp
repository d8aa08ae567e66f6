// ZyvSCSIExt: the multifeed page, and the error recovery that goes with it.
#include <algorithm>

#include "drivers/extended/zyv_scsi_ext.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

// A header, then one entry for each sensor.
constexpr std::size_t kHeaderSize = 5, kEntrySize = 7;
// The page has room for 9 entries, though the fields describe only 5 sensors. 5 + 7 * 9 makes it
// 68 bytes long.
constexpr std::uint32_t kMaxEntries = 9;
constexpr std::size_t kSensors = 5, kSensorsWithMinSize = 3;

constexpr BitField kLengthOn = BitAt(0, 0);
constexpr BitField kActionOn = BitAt(0, 1);
constexpr BitField kSecondAction = BitAt(0, 2);
constexpr BitField kResolveAtScanner = BitAt(0, 3);
constexpr BitField kSensitivity{0, 6, 2};
constexpr BitField kLength = BytesAt(1, 2);  // 1/1200 inch
constexpr BitField kEntryCount{3};
constexpr BitField kActionCode{4, 0, 4};

// Within an entry, in the order of SensorSetting. The last two are those of the minimum size.
constexpr BitField kEntryFields[] = {BitAt(0, 0),   BitAt(0, 1),   BytesAt(1, 2),
                                     BytesAt(3, 2), BytesAt(5, 2), BitAt(0, 2)};

// For sensor 1 and setting 2, which starts at byte 1 of its entry, the field starts at byte 1 + 5
// + 7 * 1 = 13.
constexpr BitField SensorField(std::size_t sensor, std::size_t setting) {
    BitField field = kEntryFields[setting];
    field.at += kHeaderSize + kEntrySize * sensor;
    return field;
}

// The values of "Zyvscsi.Multifeed.Action". From kFirstCoded on they travel in kActionCode.
namespace action {
constexpr std::uint32_t kPlain = 1, kSecond = 2, kFirstCoded = 3, kLastCoded = 5;

// What the action becomes when the batch is to stop at a multifeed.
constexpr std::uint32_t WhenStopping(std::uint32_t value) {
    // 4 becomes kPlain and so leaves the coded range, while 3 stays in it as 5.
    if (value == 3) return 5;
    return value == 4 ? kPlain : value;
}
}  // namespace action

}  // namespace

// kSecondAction and kActionCode are not in the group: SetMultifeedAction stores them together with
// kActionOn, whose mark stands for all three.
VendorPage MakeMultifeedPage() {
    std::vector fields{kLengthOn, kActionOn, kResolveAtScanner, kSensitivity, kLength, kEntryCount};
    for (std::size_t sensor = 0; sensor < kSensors; ++sensor) {
        // The first three sensors bring 6 fields each and the other two 4, as their last two, for
        // the minimum size, are cut off.
        const std::size_t settings = std::size(kEntryFields) - (sensor < kSensorsWithMinSize ? 0 : 2);
        for (std::size_t setting = 0; setting < settings; ++setting)
            fields.push_back(SensorField(sensor, setting));
    }
    return {kHeaderSize + kEntrySize * kMaxEntries, fields};
}

// A setting counts for its group even when the scanner then turns out to lack that one function.
template <class T>
bool ZyvSCSIExt<T>::MarkMultifeedField(BitField field) {
    if (!this->Has(Capability::MultifeedCaps)) return false;
    m_multifeedPage.Mark(field);
    return true;
}

// The page stays pending: from its first change on, every group sends it.
template <class T>
bool ZyvSCSIExt<T>::ApplyMultifeedPage(bool commit) {
    if (!m_multifeedPage.TakeGroupToSend(commit)) return true;
    // Only the entries in use are sent: 2 of them make 5 + 7 * 2 = 19 bytes.
    const std::size_t length = kHeaderSize + kEntrySize * m_multifeedPage.Get(kEntryCount);
    return this->SendData(m_multifeedPage.Data().first(length), extended_data::kRecord,
                          vendor_record::kMultifeed);
}

// On such a scanner, any multifeed detection brings error recovery with it.
template <class T>
bool ZyvSCSIExt<T>::RecoversWithMultifeed() const {
    return MakeBeginsWith(make_name::kCanon) && m_lpQMDSpec->bRapidaPresent == 1;
}

template <class T>
bool ZyvSCSIExt<T>::SetMultifeedLengthEnable(Value value, bool commit) {
    if (!MarkMultifeedField(kLengthOn) || !this->Has(Capability::LengthMultifeed)) return false;
    // The result is ignored, so a scanner that refuses error recovery still gets its length
    // detection.
    if (value == 1 && RecoversWithMultifeed()) SetErrorRecovery(value, commit);
    m_multifeedPage.Store(kLengthOn, value != 0);
    return ApplyMultifeedPage(commit);
}

// The page has no such switch: the sensors' setters look the setting up.
template <class T>
bool ZyvSCSIExt<T>::SetMultifeedUltrasonicEnable(Value value, bool commit) {
    if (value == 1 && RecoversWithMultifeed()) SetErrorRecovery(value, commit);
    return this->Has(Capability::MultifeedCaps) && this->Has(Capability::MultifeedZones);
}

template <class T>
bool ZyvSCSIExt<T>::SetMultifeedSensors(Value value, bool commit) {
    if (!MarkMultifeedField(kEntryCount)) return false;
    // The cap keeps the length that ApplyMultifeedPage computes within the page, since 9 entries
    // fill it exactly.
    m_multifeedPage.Store(kEntryCount, std::min(value, kMaxEntries));
    return ApplyMultifeedPage(commit);
}

// The setting is the tolerance beyond the length of the page.
template <class T>
bool ZyvSCSIExt<T>::SetMultifeedLength(Value value, bool commit) {
    if (!MarkMultifeedField(kLength) || !this->Has(Capability::LengthMultifeed)) return false;

    std::uint32_t width = 0, length = 0;
    if (!ComputePageSize(m_lpQMDSpec->dwScanPaperSize, m_lpQMDSpec->wScanOrientation, width, length))
        return false;
    const std::uint32_t limit = static_cast<std::uint32_t>(GetMaxLongDocLength(true)) * kUnitsPerInch;
    // The low 16 bits of the setting are added to the page length, and the sum is held to the
    // longest document. A page of 13200 units with a tolerance of 600 gives 13800, unless the
    // limit is lower.
    m_multifeedPage.Store(kLength, std::min(length + static_cast<std::uint16_t>(value), limit));
    return ApplyMultifeedPage(commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetMultifeedSensitivity(Value value, bool commit) {
    if (!MarkMultifeedField(kSensitivity) || !this->Has(Capability::MultifeedSensitivity)) return false;
    m_multifeedPage.Store(kSensitivity, value);
    return ApplyMultifeedPage(commit);
}

template <class T>
bool ZyvSCSIExt<T>::SetSensor(Sensor sensor, SensorSetting setting, Value value, bool commit) {
    const BitField field = SensorField(static_cast<std::size_t>(sensor), static_cast<std::size_t>(setting));
    if (!MarkMultifeedField(field)) return false;

    const bool zones = this->Has(Capability::MultifeedZones);
    const bool minSizes = this->Has(Capability::MultifeedMinSizes);
    // Read anew on each call, so the host's ultrasonic switch has to be in the settings before a
    // sensor is set.
    const bool ultrasonic = UserSettings(*m_lpQMDSpec).Dword(key::kMultifeedUltrasonicEnable);
    // An unavailable setting returns false without storing or sending, but its field is already
    // marked for the group.
    const auto store = [&](bool available, Value stored) {
        if (available) m_multifeedPage.Store(field, stored);
        return available && ApplyMultifeedPage(commit);
    };
    switch (setting) {
        // Zones or minimum sizes alone are enough for the sensor switch, but with ultrasonic
        // detection off it is stored as 0.
        case SensorSetting::Enable: return store(zones || minSizes, ultrasonic && value != 0);
        case SensorSetting::ZoneEnable: return store(zones, ultrasonic ? value : 0);
        case SensorSetting::ZoneTop:
        case SensorSetting::ZoneBottom: return store(zones, value);
        case SensorSetting::MinSize: return store(minSizes, value);
        case SensorSetting::MinSizeEnable: return store(minSizes && ultrasonic, value == 1);
    }
    return false;
}

template <class T>
bool ZyvSCSIExt<T>::SetMultifeedResolveAction(Value value, bool commit) {
    m_lpQMDSpec->dwMultifeedResolveAction = value;
    // Not through MarkMultifeedField, which refuses a scanner without MultifeedCaps; such a
    // scanner may still take the bare header below.
    m_multifeedPage.Mark(kResolveAtScanner);
    const bool atScanner = value == resolve_action::kAtScanner;

    if (this->Has(Capability::MultifeedCaps) && this->Has(Capability::MultifeedZones)) {
        m_multifeedPage.Store(kResolveAtScanner, atScanner);
        return ApplyMultifeedPage(commit);
    }
    if (!this->Has(Capability::HostBufferManagement) || !this->Has(Capability::MultifeedTrapMode))
        return false;

    // A scanner without the full page takes its header alone.
    m_multifeedPage.Write(0, std::array<std::uint8_t, kHeaderSize>{});
    // The header was zeroed first, so this bit is all that it can carry.
    m_multifeedPage.Write(kResolveAtScanner, atScanner);
    return this->SendData(m_multifeedPage.Data().first(kHeaderSize), extended_data::kRecord,
                          vendor_record::kMultifeed);
}

template <class T>
bool ZyvSCSIExt<T>::SetMultifeedAction(Value value, bool commit) {
    if (!MarkMultifeedField(kActionOn)) return false;
    m_multifeedPage.Store(kSecondAction, this->Has(Capability::MultifeedAction) && value == action::kSecond);

    const bool takesCodes = this->Has(Capability::MultifeedResolveAction);
    if (takesCodes &&
        UserSettings(*m_lpQMDSpec).Dword(key::kMultifeedResolveAction) == resolve_action::kStop) {
        // With the stop setting, 3 is stored as code 5 with kActionOn; 4 becomes 1, so the code is
        // 0 and kActionOn alone is set.
        value = action::WhenStopping(value);
    }
    const bool coded = value >= action::kFirstCoded && value <= action::kLastCoded;
    m_multifeedPage.Store(kActionCode, coded && takesCodes ? value : 0);
    // A coded value turns the action on even when the scanner takes no codes; kSecond does not,
    // having its own bit.
    m_multifeedPage.Store(kActionOn, coded || value == action::kPlain);
    return ApplyMultifeedPage(commit);
}

// Both values go to the vendor block, not to the multifeed page. Trap recovery is set only where
// the scanner has a trap mode.
template <class T>
void ZyvSCSIExt<T>::StoreErrorRecovery(Value value) {
    m_vendorBlock.Set(vendor_block::kErrorRecovery, value);
    m_vendorBlock.Set(vendor_block::kTrapRecovery, value != 0 && this->Has(Capability::MultifeedTrapMode));
}

template <class T>
bool ZyvSCSIExt<T>::SetErrorRecovery(Value value, bool) {
    // This and SetRecoverOopAtScanner split the scanners by family, so just one of them can write
    // the recovery for a given scanner.
    if (!this->Has(Capability::ErrorRecovery) ||
        m_lpQMDSpec->dwScannerFamily == scanner_family::kKodakOther) {
        return false;
    }
    const host::Bag settings = UserSettings(*m_lpQMDSpec);
    const bool detects =
        settings.Dword(key::kMultifeedUltrasonicEnable) || settings.Dword(key::kMultifeedLengthEnable);
    // On a scanner that recovers with multifeed detection, either kind of detection forces 1, even
    // if the host asked for 0.
    StoreErrorRecovery(detects && RecoversWithMultifeed() ? 1 : value);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::SetRecoverOopAtScanner(Value value, bool) {
    // The mirror of the family test in SetErrorRecovery; here the value is stored as given,
    // whatever the multifeed settings say.
    if (!this->Has(Capability::ErrorRecovery) ||
        m_lpQMDSpec->dwScannerFamily != scanner_family::kKodakOther) {
        return false;
    }
    StoreErrorRecovery(value);
    return true;
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
