// ZyvSCSIExt: its models, and the pages in which a scanner describes itself.
#include <algorithm>
#include <utility>

#include "drivers/extended/capability_pages.h"
#include "drivers/extended/zyv_scsi_ext.h"
#include "drivers/fujitsu/models.h"
#include "drivers/fujitsu/page_f0.h"
#include "framework/cleanup/source_rex_qmd.h"

namespace zyv {
namespace {

constexpr std::uint8_t kPageD4 = 0xD4;
// In inches: the widest page, when the scanner names none, and the longest that the feeder takes.
constexpr float kDefaultMaxWidth = 11.69F;
constexpr float kFeederMaxLength = 17.0F;
constexpr std::uint8_t kPageF1 = 0xF1;

constexpr std::string_view kVendors[] = {"B+H ", "BBH ", kFujitsuVendor, "Canon ", "Kodak "};
// "8" and "9" stand for every product that begins with that digit.
constexpr std::string_view kOwnModels[] = {"i5200V", "i5600V", "8", "9", "DR-X10C ZEF"};
constexpr std::string_view kOwnBoardFeatureModels[] = {"8", "9", "DR-X10C ZEF"};

bool HasBoardFeature(std::string_view model) {
    // The FI-6770A has it only under the Fujitsu command set.
    return std::ranges::count(kOwnBoardFeatureModels, model) ||
           (FujitsuModelNamed(model).boardFeature && !model.ends_with("FI-6770A"));
}

std::array<std::uint8_t, 7> ClockRecord(const os::LocalTime& now) {
    constexpr int kFirstYear = 2000;
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {byte(now.year - kFirstYear),
            byte(now.month),
            byte(now.day),
            byte(now.hour),
            byte(now.minute),
            byte(now.second),
            byte(now.dayOfWeek)};
}

}  // namespace

template <class T>
ZyvSCSIExt<T>::ZyvSCSIExt(QMDSpec* record) : Fujitsu<T>(record) {
    this->m_vendorNames.assign(std::begin(kVendors), std::end(kVendors));
    this->m_modelNames.assign(std::begin(kOwnModels), std::end(kOwnModels));
    for (const FujitsuModel& model : kFujitsuModels) this->m_modelNames.push_back(model.name);
    this->m_bNativeProcessing = true;
    this->SetFeatureMode(driver_family::kExtended);
}

template <class T>
float ZyvSCSIExt<T>::GetMaxWidth(bool) {
    return m_lpQMDSpec->fMaxPaperWidth != 0 ? m_lpQMDSpec->fMaxPaperWidth : kDefaultMaxWidth;
}

template <class T>
float ZyvSCSIExt<T>::GetMaxLength(bool feeder) {
    return feeder ? kFeederMaxLength
                  : static_cast<float>(m_lpQMDSpec->dwMaxPaperLength / double{kUnitsPerInch});
}

template <class T>
bool ZyvSCSIExt<T>::IsBoardFeatureAvailable() {
    return HasBoardFeature(this->MatchedModel()) && this->ScanSuitsBoardFeature();
}

template <class T>
int ZyvSCSIExt<T>::InitCapabilities() {
    QMDSpec& record = *m_lpQMDSpec;
    this->m_capabilities.Clear();
    OfferFamilyDefaults(record);
    OfferDefaultResolutions(record);
    record.dwScanPaperWidth = 3400;  // letter at 400 dpi
    record.dwScanPaperHeight = 4400;
    if (!this->FindScanner()) return status::kOk;

    record.caps.wScanPaperSource = paper_source::kFeeder;
    if (VendorPageD0 page; GetPageD0(page, true)) DecodePageD0(page, this->m_capabilities, record);

    int featureStatus = feature_status::kQuery;
    if (VendorPageF1 page; GetPageF1(page, featureStatus, true)) {
        DecodePageF1(page, this->m_capabilities, record);
        ReadImprinterCapabilities();
        if (this->Has(Capability::RealTimeClock)) SetClockOnce();
        return status::kOk;
    }
    const bool described = featureStatus == feature_status::kNative && ReadFujitsuCapabilities();
    return described ? status::kOk : status::kCapabilitiesUnreadable;
}

template <class T>
void ZyvSCSIExt<T>::ReadImprinterCapabilities() {
    constexpr std::uint32_t kExtraRoom = 2;

    Capabilities& capabilities = this->m_capabilities;
    if (!DecodeCapabilityPageD4())
        capabilities.Set(Capability::FormatStringMax, CapabilityRecord::kDefaultTextRoom);
    if (IsKodak9000OrBbh(m_lpQMDSpec->dwScannerFamily)) {
        capabilities.Set(Capability::FormatStringMax,
                         capabilities.Get(Capability::FormatStringMax) + kExtraRoom);
    }
}

// For a scanner that has page F0h in the place of F1h.
template <class T>
bool ZyvSCSIExt<T>::ReadFujitsuCapabilities() {
    VendorPageF0 page{};
    int featureStatus = feature_status::kQuery;
    if (!this->ReadVendorPageF0(page, featureStatus, true)) return featureStatus == feature_status::kNative;
    DecodeEndorserOffer(page, this->m_capabilities);
    DecodeFeedOffer(page, this->m_capabilities, m_lpQMDSpec->caps);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::GetPageF1(VendorPageF1& page, int& featureStatus, bool refresh) {
    if (this->AnswersFeatureQuery(featureStatus, feature::kInquiryPageF1)) return false;
    if (refresh && !this->InquiryVPD(m_vpdPageF1, kPageF1)) return false;
    page = m_vpdPageF1;
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::ReadCapabilityPageD4() {
    m_capabilityRecord = {};
    CapabilityRecord::Answer answer;
    if (!this->InquiryVPD(answer, kPageD4)) return false;
    m_capabilityRecord.Unpack(answer);
    if (m_capabilityRecord.WantsClock() || this->Has(Capability::RealTimeClock)) SetClockOnce();
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::DecodeCapabilityPageD4() {
    if (!ReadCapabilityPageD4()) return false;
    m_capabilityRecord.Decode(this->m_capabilities, m_lpQMDSpec->bExtendedModel);
    return true;
}

// The imprinter prints the date from this clock. A scanner that refuses it can still scan.
template <class T>
void ZyvSCSIExt<T>::SetClockOnce() {
    if (std::exchange(m_bClockSet, true)) return;
    this->SendData(ClockRecord(os::TheClock().Now()), extended_data::kRecord, vendor_record::kClock);
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
