// BaseSCSI: detecting the scanner, naming the source after it, and opening it.
#include <algorithm>
#include <tuple>

#include "drivers/base_scsi.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/assertion.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

constexpr char kUnit[] = "basescsi";

// A configuration string that asks for detection instead of naming a source.
constexpr std::string_view kCertified = "CERTIFIED";
constexpr std::string_view kExtendedPrefix = "E-";
constexpr std::size_t kKodakModelLength = 6;
constexpr std::size_t kNumberedModelLength = 5;

// Scanners that are sold under another name than they report.
constexpr std::pair<std::string_view, std::string_view> kTradeNames[] = {
    {"fujitsu fi-5900a", "FUJITSU Fi-5900C"},
    {"fujitsu fi-6800a", "FUJITSU fi-6800"},
};

struct Model {
    std::uint32_t family;
    std::string_view name;
};

// `product` is the matched list entry. "8" and "9" stand for whole series, so the scanner's own
// `productId` has to name the model.
Model IdentifyModel(std::string_view make, std::string_view product, std::string_view productId) {
    using namespace scanner_family;
    if (make == make_name::kKodak)
        return {product == "9" ? kKodak9000 : kKodakOther, productId.substr(0, kKodakModelLength)};
    if (product == "8" || product == "9") {
        return {make == make_name::kBbh ? kBbh : kGeneric, productId.substr(0, kNumberedModelLength)};
    }
    if (product == "DR-X10C ZEF") return {kCanon, product};
    return {kGeneric,
            product.substr(StartsWithNoCase(product, kExtendedPrefix) ? kExtendedPrefix.size() : 0)};
}

void StoreText(std::span<char> field, std::string_view text, const char* fitsCondition) {
    host::Verify(field.size() > text.size(), kUnit, fitsCondition);
    CopyText(field, text);
}

void RecordMake(QMDSpec& record, std::string_view vendor) {
    StoreText(record.szMakeDesc, vendor, "sizeof(m_lpQMDSpec->szMakeDesc) > strVendorId.size()");
    if (const std::string_view make = TextOf(record.szMakeDesc); make.ends_with(' ')) {
        record.szMakeDesc[make.size() - 1] = '\0';
    }
    std::ignore = HostBag(record).WriteText(key::kScannerMake, record.szMakeDesc);
}

void RecordModel(QMDSpec& record, const Model& model) {
    record.dwScannerFamily = model.family;
    record.bJisPaperSizes = model.family == scanner_family::kCanon;
    StoreText(record.szModelDesc, model.name, "sizeof(m_lpQMDSpec->szModelDesc) > strProductId.size()");
}

void RecordDescription(QMDSpec& record) {
    std::string description = std::string(record.szMakeDesc) + ' ' + record.szModelDesc;
    for (const auto& [reported, sold] : kTradeNames) {
        if (EqualsNoCase(description, reported)) description = sold;
    }
    StoreText(record.szDevDescrip, description, "sizeof(m_lpQMDSpec->szDevDescrip) > szDevDescrip.size()");
}

void MarkOpened(QMDSpec& record) {
    record.bDeviceOpened = 1;
    record.bStartSeen = 1;
    record.bFeederReset = 0;
    record.dwBatchPageState = 0;
    record.bResumeScan = 0;
    record.bSubCode65Flag = 0;
}

int ReselectSource(QMDSpec& record) {
    std::string name(TextOf(record.szConfigStr));
    if (name == kCertified) name.clear();
    return QMD_ProcessProc(&record, message::kSelectSource, 0, 0, name.data(),
                           static_cast<std::uint32_t>(name.size()));
}

}  // namespace

template <class T>
int BaseSCSI<T>::DetectDevice() {
    if (m_bDeviceFound || FindScanner()) return status::kOk;
    return m_bus.HasAspi() ? MapLastError() : status::kModuleNotFound;
}

template <class T>
std::string BaseSCSI<T>::GetName() {
    if (DetectDevice() != status::kOk) return "Vendor & Product Unknown";

    std::erase(m_strVendor, '\0');
    std::erase(m_strProduct, '\0');
    std::string name = m_strVendor + ' ' + m_strProduct;
    name.erase(std::unique(name.begin(), name.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
               name.end());

    name += ' ' + T::GetName();
    return name + GetBoardSuffix();
}

template <class T>
std::string BaseSCSI<T>::GetBoardSuffix() {
    return m_lpQMDSpec->dwBoardOptions != 0 ? "with QZA " : "without QZA ";
}

template <class T>
int BaseSCSI<T>::OnOpen(const HostCall& call) {
    // A second open rewrites the capabilities and the identity, which the prefetch thread reads.
    if (const int result = WaitForPrefetchThread()) return result;

    QMDSpec& record = *m_lpQMDSpec;
    record.bJisPaperSizes = 0;
    if (TextOf(record.szDriverName) == kUnknownSource) {
        if (const int result = ReselectSource(record)) return result;
        // The selection has opened the source that took this one's place.
        if (record.lpBaseQmd != this) return status::kOk;
    }

    if (const int result = DetectDevice()) return result;
    // There is no descriptor when the host has only written a name over the generic source's.
    if (record.lpModelDescriptor) SetFeatureMode(record.lpModelDescriptor->GetDriverFamily());
    if (const int result = InitCapabilities()) return result;

    RecordMake(record, m_strVendor);
    RecordModel(record, IdentifyModel(record.szMakeDesc, m_strProduct, m_strProductId));
    RecordDescription(record);
    MarkOpened(record);

    if (const int result = T::OnOpen(call)) return result;
    return this->ReadAutoOrientDpi(nullptr);
}

ZYV_INSTANTIATE_DRIVER(BaseSCSI);

}  // namespace zyv
