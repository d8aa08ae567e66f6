// BaseSCSI: the host's fields, the about dialog, and the sub-codes that every driver handles alike.
#include <algorithm>

#include "drivers/base_scsi.h"
#include "drivers/still_image_handoff.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"
#include "ui/dialog_requests.h"

namespace zyv {
namespace {

constexpr host::FieldDefinition kDriverFields[] = {
    {.place = ZYV_RECORD_FIELD(bSparrowEnable),
     .id = field::kSparrowEnable,
     .flags = 0x10,
     .type = host::FieldType::Bool,
     .defaultValue = 1,
     .capability = 1,
     .capabilityOffset = offsetof(QMDSpec, caps.bSparrowEnable)},
};

// What the prefetch thread goes by: these change only while it is parked. Other writes do not wait, since
// a host makes some of them for every page.
constexpr std::uint32_t kPrefetchInputs[] = {field::kScanBatch,       field::kScanDuplex,
                                             field::kPaperSource,     field::kBitsPerSample,
                                             field::kSamplesPerPixel, field::kMake};

void ForgetBatchModes(QMDSpec& record) {
    record.bMultibitForBitonal = 0;
    record.bMultibitForBitonal2 = 0;
    record.bUmbraScanning = 0;
    record.bMultibitOutput = 0;
    record.bUmbraPrepared = 0;
    record.bRapidaPresent = 0;
    record.bResumeScan = 0;
    record.bSubCode65Flag = 0;
}

// Runs while bScanBatch still holds its old value.
void SwitchBatchMode(QMDSpec& record, bool batch) {
    if (batch) {
        if (record.bBatchActive && record.dwBatchPageState == 0 && !record.bScanBatch) record.bStartSeen = 1;
        record.dwBatchPageState = 1;
    } else {
        record.bStartSeen = 1;
        record.bBatchActive = 1;
        record.dwBatchPageState = 0;
        record.bBatchBoundary = 1;
    }
}

void EndPrefetch(QMDSpec& record) {
    UserSettings(record).Put(key::kPrefetchActive, 0);
    record.bPrefetchActive = 0;
}

}  // namespace

template <class T>
int BaseSCSI<T>::DefineModuleTable() {
    if (const int result = T::DefineModuleTable()) return result;
    return TableOf(*m_lpQMDSpec).Add(kDriverFields);
}

template <class T>
int BaseSCSI<T>::OnGetField(const HostCall& call) {
    if (call.subCode != field::kFlushCount) return T::OnGetField(call);
    const auto held = ThePageRing().HoldFlushCount();
    return T::OnGetField(call);
}

template <class T>
int BaseSCSI<T>::OnSetField(const HostCall& call) {
    if (std::ranges::count(kPrefetchInputs, call.subCode)) {
        if (const int result = WaitForPrefetchThread()) return result;
    }
    if (call.subCode == field::kScanBatch) {
        ForgetBatchModes(*m_lpQMDSpec);
        SwitchBatchMode(*m_lpQMDSpec, call.Value() != 0);
        ThePageRing().ResetBatch(Has(Capability::TogglePatch) &&
                                 UserSettings(*m_lpQMDSpec).Dword(key::kTogglePatchEnable) != 0);
    }
    return T::OnSetField(call);
}

template <class T>
int BaseSCSI<T>::OnShowDialog(const HostCall& call) {
    if (m_lpQMDSpec->uActiveDialog != dialog::kAbout) return status::kNotSupported;
    return ShowAboutDialog(HostBag(*m_lpQMDSpec), call.param);
}

template <class T>
int BaseSCSI<T>::OnClose(const HostCall& call) {
    if (const int result = WaitForPrefetchThread()) return result;
    if (const int result = T::OnClose(call)) return result;
    ReleaseSti();
    if (m_bus.IsUsbBridge()) m_bus.CloseUsbUnits();
    m_lpQMDSpec->bDeviceOpened = 0;
    return status::kOk;
}

template <class T>
int BaseSCSI<T>::OnPrepareAcquisition(const HostCall& call) {
    if (const int result = T::OnPrepareAcquisition(call)) return result;
    return ValidateScanSettings();
}

template <class T>
int BaseSCSI<T>::OnSourceCommand2(const HostCall&) {
    if (const int result = WaitForPrefetchThread()) return result;
    EndPrefetch(*m_lpQMDSpec);
    if (const int result = ResetFeederState()) return result;
    if (!m_lpQMDSpec->bStartInProgress) m_lpQMDSpec->bScanBatch = 0;
    return status::kOk;
}

template <class T>
int BaseSCSI<T>::OnSourceCommand6(const HostCall&) {
    m_lpQMDSpec->bStopRequested = 1;
    return status::kOk;
}

template <class T>
int BaseSCSI<T>::OnBatchEnd(const HostCall&) {
    if (const int result = WaitForPrefetchThread()) return result;

    QMDSpec& record = *m_lpQMDSpec;
    record.bBatchActive = 0;
    record.dwBatchPageState = 0;
    record.bBatchBoundary = 1;
    record.dwBatchDriverWord = 0;
    EndPrefetch(record);
    if (const host::Bag settings = UserSettings(record)) {
        settings.Put(key::kVuroActiveOperatingMode, vuro_mode::kHardware);
        record.dwVuroMode = vuro_mode::kHardware;
    }
    return status::kOk;
}

ZYV_INSTANTIATE_DRIVER(BaseSCSI);

}  // namespace zyv
