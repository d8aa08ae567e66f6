// ZyvSCSIExt: the host's fields, the Advanced Properties sheet, the end of a feed and the multifeed commands.
#include <cstring>
#include <utility>

#include "drivers/extended/zyv_scsi_ext.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"
#include "ui/models/adv_properties.h"

namespace zyv {
namespace {

// What the scanner is to do with the sheets that it holds.
namespace command_word {
constexpr std::uint16_t kDiscard = 0x0001;
constexpr std::uint16_t kResolve62 = 0x0101;
constexpr std::uint16_t kResolve63 = 0x0102;
}  // namespace command_word

bool TrapsMultifeeds(host::Bag settings) {
    return settings.Dword(key::kMultifeedResolveAction, resolve_action::kStop) == resolve_action::kTrap &&
           settings.Dword(key::kMultifeedTrapModeCapable) &&
           settings.Dword(key::kHostBufferManagementCapable) && settings.Dword(key::kErrorRecoveryEnable);
}

bool IsMarkedForDeletion(host::Bag bag, const char* side) {
    host::Bag store;
    return bag.OpenStore(key::kCurrentPersistentImageStore, store, side) == status::kOk &&
           store.Dword(key::kDeleteImage);
}

}  // namespace

template <class T>
bool ZyvSCSIExt<T>::ReadStatusPage(StatusPage& page) {
    std::uint32_t received = 0;
    return this->ReadData(page.bytes, received, extended_data::kStatus, StatusPage::kQualifier, false);
}

template <class T>
int ZyvSCSIExt<T>::OnGetField(const HostCall& call) {
    if (call.subCode != field::kScannerStatus) return BaseSCSI<T>::OnGetField(call);
    if (const int result = call.CheckWordResult()) return result;
    if (const int result = this->WaitForPrefetchThread()) return result;

    const std::int32_t condition =
        IsKodakOrBbh(m_lpQMDSpec->dwScannerFamily) ? ApplyImageDeletion() : ReadCondition();
    std::memcpy(call.param, &condition, sizeof condition);
    return status::kOk;
}

template <class T>
int ZyvSCSIExt<T>::ReadCondition() {
    if (StatusPage page; ReadStatusPage(page)) {
        return page.MultifeedPending() ? HandOverCondition(status::kMultifeedPending) : status::kOk;
    }
    const int code = this->MapLastError();
    const bool trapped = code == status::kMultifeed && MakeBeginsWith(make_name::kCanon) &&
                         TrapsMultifeeds(UserSettings(*m_lpQMDSpec));
    return HandOverFailure(trapped ? status::kMultifeedTrapped : code);
}

// The host knows of the condition now, so it need no longer hold the prefetch thread back.
template <class T>
int ZyvSCSIExt<T>::HandOverCondition(int code) {
    ThePageRing().ClearError();
    return code;
}

template <class T>
int ZyvSCSIExt<T>::HandOverFailure(int code) {
    if (code == status::kWaitingForOperator) m_lpQMDSpec->bResumeScan = 1;
    return HandOverCondition(code);
}

// The host polls until the condition has gone. A failing status read is reported for as long as it fails
// alike, a condition that the scanner has already cleared twice; then comes the verdict on a multifeed.
template <class T>
int ZyvSCSIExt<T>::ApplyImageDeletion() {
    constexpr std::uint32_t kRepeatPauseMs = 150;
    using Step = typename Resolution::Step;

    StatusPage page;
    const bool read = ReadStatusPage(page);
    const bool pending = read && page.MultifeedPending();
    const int code = this->MapErrorIndex(error_index::ConditionOf(this->GetLastErrorIndex()));

    switch (m_resolution.step) {
        case Step::Idle:
            if (!read) {
                m_resolution = {Step::Failing, code};
                return HandOverFailure(code);
            }
            m_resolution = {Step::Reported, code == status::kInternalScannerError ? status::kOk : code,
                            pending};
            return HandOverCondition(m_resolution.code);
        case Step::Failing:
            if (!read && code == m_resolution.code) return HandOverFailure(code);
            m_resolution.pending = pending;
            break;
        case Step::Reported:
            this->SleepMs(kRepeatPauseMs);
            m_resolution.step = Step::Repeated;
            return HandOverCondition(m_resolution.code);
        case Step::Repeated: break;
    }

    const Resolution resolved = std::exchange(m_resolution, {});
    const bool undecided = resolved.code == status::kMultifeed && resolved.pending && !IsDeletedTogglePatch();
    return undecided ? HandOverCondition(status::kMultifeedPending) : status::kOk;
}

// A patch sheet that is thrown away anyhow needs no decision from the operator.
template <class T>
bool ZyvSCSIExt<T>::IsDeletedTogglePatch() {
    const QMDSpec& record = *m_lpQMDSpec;
    if (record.bRapidaPresent || !UserSettings(record).Dword(key::kTogglePatchDelete)) return false;
    if (record.bScanDuplex) {
        return IsMarkedForDeletion(HostBag(record), attribute::kFrontSide) ||
               IsMarkedForDeletion(HostBag(record), attribute::kBackSide);
    }
    std::uint32_t deleted = 0;
    return IsTogglePatchDelete(deleted, Side::Front);
}

template <class T>
void ZyvSCSIExt<T>::ResetImageDeletion() {
    m_resolution = {};
    m_bClockSet = false;
    m_bImprinterTextStored = false;
}

template <class T>
int ZyvSCSIExt<T>::OnSetField(const HostCall& call) {
    if (call.subCode == field::kFlushCount) {
        ThePageRing().AddFlushCount(*m_lpQMDSpec, call.Value());
        return status::kOk;
    }
    if (call.subCode != field::kActiveDialog || call.Value() != dialog::kAdvancedProperties) {
        return Fujitsu<T>::OnSetField(call);
    }
    // The sheet shows what is fitted now, and the prefetch thread reads the capabilities too.
    if (const int result = this->WaitForPrefetchThread()) return result;
    if (const int result = BaseSCSI<T>::OnSetField(call)) return result;
    return InitCapabilities();
}

template <class T>
int ZyvSCSIExt<T>::OnShowDialog(const HostCall& call) {
    if (m_lpQMDSpec->uActiveDialog != dialog::kAdvancedProperties) return Fujitsu<T>::OnShowDialog(call);

    const auto show = [&](auto properties) { return this->ShowAdvancedProperties(&properties, call.param); };
    return MakeBeginsWith(make_name::kFujitsu) ? show(fj4990AdvProperties()) : show(bh8000AdvProperties());
}

// Every start runs this too, so the batch's prefetch decision stays as it is.
template <class T>
int ZyvSCSIExt<T>::OnSourceCommand2(const HostCall&) {
    if (const int result = this->WaitForPrefetchThread()) return result;
    QMDSpec& record = *m_lpQMDSpec;
    record.bFeederReset = 1;
    if (error_index::ConditionOf(this->GetLastErrorIndex()) == error_index::kMultifeed) {
        if (const int result = ClearMultifeed()) return result;
    }
    ResetImageDeletion();

    const bool keepBatch = std::exchange(record.bSubCode65Flag, 0) != 0;
    const bool discards = !keepBatch && this->Has(Capability::TrapResolve) &&
                          (MakeIs(make_name::kCanon) || MakeIs(make_name::kKodak));
    if (record.bScanBatch) {
        if (!this->Has(Capability::HostBufferManagement)) {
            ThePageRing().TakeScannerSides();
        } else if (this->ReleaseScannerSides() > 0 && discards) {
            SendCommandWord(command_word::kDiscard);
        }
        ThePageRing().EndFeed(record);
    }
    if (discards) SendCommandWord(command_word::kDiscard);
    if (keepBatch) return status::kOk;

    record.bNoRescan = 0;
    record.bLastStartOk = 0;
    if (!record.bStartInProgress) record.bScanBatch = 0;
    return this->ResetFeederState();
}

// The first mode page carries the feeder reset, the second ends it.
template <class T>
int ZyvSCSIExt<T>::ClearMultifeed() {
    const bool batch = m_lpQMDSpec->bScanBatch != 0;
    if (StatusPage page; this->m_bus.IsUsbBridge()) ReadStatusPage(page);

    int featureStatus = feature_status::kQuery;
    if (const int result = this->StatusOf(ModeSelectPage27(batch, featureStatus, false))) return result;
    return batch ? this->StatusOf(ModeSelectPage27(true, featureStatus, false)) : status::kOk;
}

template <class T>
void ZyvSCSIExt<T>::SendCommandWord(std::uint16_t word) {
    std::array<std::uint8_t, 2> data{};
    StoreBig(data, 0, data.size(), word);
    this->SendData(data, extended_data::kRecord, vendor_record::kCommandWord);
}

template <class T>
int ZyvSCSIExt<T>::ResolveMultifeed(std::uint16_t word) {
    if (!this->Has(Capability::TrapResolve)) return status::kOk;
    if (const int result = this->WaitForPrefetchThread()) return result;
    SendCommandWord(word);
    ThePageRing().ClearErrorIf(status::kMultifeed);
    return status::kOk;
}

template <class T>
int ZyvSCSIExt<T>::OnSourceCommand59(const HostCall&) {
    if (!this->Has(Capability::Command59)) return status::kOk;
    if (const int result = this->WaitForPrefetchThread()) return result;
    return this->StatusOf(this->ExecuteCommand(Cdb10{opcode::kVendorDD}));
}

template <class T>
int ZyvSCSIExt<T>::OnSourceCommand62(const HostCall&) {
    return ResolveMultifeed(command_word::kResolve62);
}

template <class T>
int ZyvSCSIExt<T>::OnSourceCommand63(const HostCall&) {
    return ResolveMultifeed(command_word::kResolve63);
}

template <class T>
int ZyvSCSIExt<T>::OnSourceCommand64(const HostCall&) {
    return ResolveMultifeed(command_word::kDiscard);
}

template <class T>
int ZyvSCSIExt<T>::OnSourceCommand65(const HostCall&) {
    m_lpQMDSpec->bSubCode65Flag = 1;
    return status::kOk;
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
