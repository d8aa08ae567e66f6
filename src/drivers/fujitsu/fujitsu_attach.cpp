// Fujitsu: the search for the scanner, its lock against other processes, and the host's fields.
#include <algorithm>
#include <cstring>
#include <new>
#include <tuple>

#include "drivers/fujitsu/fujitsu.h"
#include "drivers/fujitsu/models.h"
#include "drivers/still_image_handoff.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/config.h"

namespace zyv {
namespace {

constexpr char kHostKey[] = "HOST";
constexpr char kTargetKey[] = "TARGET";
constexpr int kNoAddress = -1;
constexpr int kSearchedTargets = 7;
constexpr int kMaxTarget = 255;
constexpr std::uint32_t kAspiTimeout = 40;

// The standard inquiry data.
constexpr std::size_t kVendorAt = 8, kVendorSize = 8;
constexpr std::size_t kProductAt = 16, kProductSize = 16;
constexpr std::size_t kRevisionAt = 32, kRevisionSize = 4;
constexpr std::size_t kConfigurationAt = 45;
constexpr std::uint8_t kExtendedConfiguration = 0x20;

std::string FieldOf(const InquiryData& inquiry, std::size_t at, std::size_t size) {
    return {inquiry.begin() + at, inquiry.begin() + at + size};
}

// The product field as the model lists know a scanner in the extended configuration.
std::string ExtendedProductId(const std::string& productId) {
    constexpr std::size_t kKept = 13;
    return "E-" + productId.substr(0, kKept) + '\0';
}

// A page takes the lock and only the end of the feed gives it back, so no other process gets in between.
const LockList& LockedBefore() {
    static const LockList list{
        {message::kSourceCommand, command::kOpen},
        {message::kSourceCommand, command::kPrepareAcquisition},
        {message::kSourceCommand, command::kAcquirePage},
        {message::kSourceCommand, command::kStart},
        {message::kGetField, field::kScannerStatus},
        {message::kSetField, field::kActiveDialog},
    };
    return list;
}

const LockList& UnlockedAfter() {
    static const LockList list{
        {message::kSourceCommand, command::kOpen},    {message::kSourceCommand, command::kPrepareAcquisition},
        {message::kSourceCommand, command::kEndFeed}, {message::kGetField, field::kScannerStatus},
        {message::kSetField, field::kActiveDialog},   {message::kSourceCommand, command::kStart},
    };
    return list;
}

using HardwareData = std::array<std::uint8_t, 20>;

int ConditionOf(const HardwareData& data, int pendingError) {
    constexpr std::size_t kSensors = 3, kErrorCode = 7;
    constexpr std::uint8_t kCoverOpen = 0x20, kPaperInPath = 0x50, kHopperEmpty = 0x80;
    constexpr std::uint8_t kFirstMultifeedCode = 'U', kLastMultifeedCode = 'W';

    const bool multifeed = data[kErrorCode] >= kFirstMultifeedCode && data[kErrorCode] <= kLastMultifeedCode;
    if (data[kSensors] & kCoverOpen) return status::kCoverOpen;
    if (pendingError == status::kMultifeed && multifeed) return status::kMultifeed;
    if (data[kSensors] & kPaperInPath) return status::kPaperJam;
    if (data[kSensors] & kHopperEmpty) return status::kNoPaper;
    return status::kOk;
}

}  // namespace

template <class T>
struct Fujitsu<T>::FoundScanner {
    int host = kNoAddress;
    int target = kNoAddress;
    InquiryData inquiry{};  // with the product field rewritten as it was matched
    std::string productId;  // as it was matched
    std::string productAsRead;
};

template <class T>
bool Fujitsu<T>::FindScanner(bool force) {
    if (this->m_bDeviceFound && !force) return true;

    const host::ConfigPath saved = host::ConfigPath::DriverSettings() / GetModelPath();
    FoundScanner found{saved.Number(kHostKey, kNoAddress), saved.Number(kTargetKey, kNoAddress)};
    if (!SearchScanner(found)) {
        m_dwLastErrorIndex = error_index::kScannerNotFound;
        return this->m_bDeviceFound;
    }

    // Neither the hand-off nor a saved address nor the time-out is needed in order to scan.
    const ConstBytes inquiry = found.inquiry;
    const ConstBytes productAsRead(reinterpret_cast<const std::uint8_t*>(found.productAsRead.data()),
                                   found.productAsRead.size());
    std::ignore = FindStiDevice(inquiry.subspan(kVendorAt), productAsRead);
    this->m_bDeviceFound = true;
    m_dwLastErrorIndex = error_index::kNone;
    this->m_strProductId = found.productId;
    this->m_strRevision = FieldOf(found.inquiry, kRevisionAt, kRevisionSize);
    std::ignore = saved.WriteText(kHostKey, std::to_string(found.host));
    std::ignore = saved.WriteText(kTargetKey, std::to_string(found.target));
    std::ignore = this->m_bus.AspiSetTimeout(kAspiTimeout);
    return true;
}

// Tries the address in `found`, then every address, then every address after a rescan of its bus.
template <class T>
bool Fujitsu<T>::SearchScanner(FoundScanner& found) {
    const int adapters = this->m_bus.GetAdapterCount();
    const int units = this->m_bus.GetUsbUnitCount();
    const int hosts = units + adapters;
    const bool usable =
        found.host >= 0 && found.host < hosts && found.target >= 0 && found.target <= kMaxTarget;
    if (usable && Probe(found.host, found.target, found)) return true;

    for (const bool rescan : {false, true}) {
        for (int host = 0; host < hosts; ++host) {
            if (rescan && host >= units) this->m_bus.RescanBus(static_cast<std::uint8_t>(host - units));
            for (int target = 0; target < kSearchedTargets; ++target) {
                if (Probe(host, target, found)) return true;
            }
        }
    }
    return false;
}

template <class T>
bool Fujitsu<T>::Probe(int host, int target, FoundScanner& found) {
    bool isScsi = false;
    InquiryData inquiry{};
    if (!this->m_bus.SelectUnit(static_cast<std::uint8_t>(target), host, isScsi, 0)) return false;
    if (!Inquiry(inquiry)) return false;

    const bool extended = inquiry[kConfigurationAt] & kExtendedConfiguration;
    const std::string productAsRead = FieldOf(inquiry, kProductAt, kProductSize);
    std::string productId = productAsRead;
    if (extended) {
        productId = ExtendedProductId(productId);
        std::ranges::copy(productId, inquiry.begin() + kProductAt);
    }
    if (!MatchVendor(FieldOf(inquiry, kVendorAt, kVendorSize)) || !MatchProduct(productId)) return false;

    if (extended) m_lpQMDSpec->bExtendedModel = 1;
    found = {host, target, inquiry, productId, productAsRead};
    return true;
}

template <class T>
bool Fujitsu<T>::MatchVendor(std::string_view text) {
    return MatchName(m_vendorNames, text, this->m_strVendor);
}

template <class T>
bool Fujitsu<T>::MatchProduct(std::string_view text) {
    return MatchName(m_modelNames, text, this->m_strProduct);
}

template <class T>
bool Fujitsu<T>::MatchName(const std::vector<std::string_view>& names, std::string_view text,
                           std::string& matched) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!StartsWithNoCase(text, names[i])) continue;
        m_nModelIndex = i;
        matched = names[i];
        return true;
    }
    return false;
}

template <class T>
bool Fujitsu<T>::IsModelSupported(std::string_view name) {
    return !name.empty() && std::ranges::find(m_supportedModels, name) != m_supportedModels.end();
}

template <class T>
int Fujitsu<T>::OnSourceSelected(const HostCall& call) {
    const std::string_view name = call.param ? static_cast<const char*>(call.param) : "";
    if (m_lpQMDSpec->bExtendedModel && StartsWithNoCase(name, kFujitsuVendor)) {
        m_supportedModels.emplace_back(name);
    }
    if (!IsModelSupported(name)) return status::kOk;

    if (!this->m_pScsiMutex) this->m_pScsiMutex.reset(new (std::nothrow) CFujiScsiMutex(name));
    if (!this->m_pScsiMutex) return status::kParameterMissing;
    this->m_pUnlockList = &UnlockedAfter();
    this->m_pLockList = &LockedBefore();
    return status::kOk;
}

template <class T>
int Fujitsu<T>::LockDevice(std::uint32_t, std::uint32_t) {
    if (m_bMutexHeld || !this->m_pScsiMutex) return status::kOk;
    const int result = this->m_pScsiMutex->Lock();
    m_bMutexHeld = result == status::kOk;
    return result;
}

template <class T>
int Fujitsu<T>::UnlockDevice(std::uint32_t, std::uint32_t) {
    if (!m_bMutexHeld) return status::kOk;
    const int result = this->m_pScsiMutex->Unlock();
    m_bMutexHeld = result != status::kOk;
    return result;
}

template <class T>
int Fujitsu<T>::OnGetField(const HostCall& call) {
    if (call.subCode != field::kScannerStatus) return BaseSCSI<T>::OnGetField(call);
    if (const int result = call.CheckWordResult()) return result;

    const std::int32_t condition = ReadHardwareStatus();
    std::memcpy(call.param, &condition, sizeof condition);
    return status::kOk;
}

template <class T>
int Fujitsu<T>::ReadHardwareStatus() {
    const int pendingError = this->GetPendingError();
    HardwareData data{};
    if (GetHWData(data)) return ConditionOf(data, pendingError);

    const int code = this->MapLastError();
    const bool reported = code == status::kCoverOpen || code == status::kPaperJam ||
                          code == status::kNoPaper || code == status::kUnitAttention;
    return reported ? code : status::kOk;
}

template <class T>
int Fujitsu<T>::OnSetField(const HostCall& call) {
    if (const int result = BaseSCSI<T>::OnSetField(call)) return result;
    if (call.subCode != field::kActiveDialog) return status::kOk;

    const std::uint32_t chosen = m_lpQMDSpec->uActiveDialog;
    return chosen == dialog::kStandard || chosen == dialog::kAbout ? status::kOk : status::kNotSupported;
}

ZYV_INSTANTIATE_DRIVER(Fujitsu);

}  // namespace zyv
