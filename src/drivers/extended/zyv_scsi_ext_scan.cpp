// ZyvSCSIExt: the page operation, which starts a feed or takes the next side of the running one.
#include <tuple>
#include <utility>

#include "drivers/extended/maintenance_warnings.h"
#include "drivers/extended/zyv_scsi_ext.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv {

template <class T>
int ZyvSCSIExt<T>::ApplyScanSettings(bool) {
    const QMDSpec& record = *m_lpQMDSpec;
    if (record.bStartSeen && record.bScanBatch && !this->GetRescanFlag() && MakeIs(make_name::kFujitsu)) {
        if (const int result = ApplyQcStopMode()) return result;
    }

    const int result = PrepareScan(this->m_windowData);
    if (result != status::kMechanicalFailure || !record.bExtendedModel) return result;
    // The status read may name the cause more closely.
    StatusPage page;
    return ReadStatusPage(page) ? result : this->MapLastError();
}

template <class T>
int ZyvSCSIExt<T>::ApplyQcStopMode() {
    const std::uint32_t mode =
        UserSettings(*m_lpQMDSpec).Dword(key::kQcStopMode, qc_stop_mode::kSingleSheets);
    if (mode == qc_stop_mode::kSingleSheets || mode == qc_stop_mode::kEveryPage) return status::kOk;

    StatusPage page;
    if (!ReadStatusPage(page)) return this->MapLastError();
    return ConfirmMaintenanceWarnings(page) ? status::kOk : status::kCancelled;
}

template <class T>
int ZyvSCSIExt<T>::PrepareScan(WindowData& window) {
    QMDSpec& record = *m_lpQMDSpec;
    // Only a further page of a batch goes on beside the prefetch thread.
    const bool furtherPage = !record.bStartSeen && record.bScanBatch;
    if (!furtherPage || record.bStopRequested) {
        if (const int result = this->WaitForPrefetchThread()) return result;
    }
    if (HasStopped()) return status::kScanAborted;

    // A start hands no image over: a side that it fetched would be lost.
    if (record.bStartInProgress) record.bResumeScan = 0;
    if (furtherPage || this->GetFeederState() == FeederState::DuplexBack || record.bResumeScan) {
        // The read-ahead is in the middle of a sheet, so its feed goes on; an empty ring is no exception,
        // since the thread reads the back only once the host asks for a side.
        const bool midSheet = ThePageRing().Peek() != PageRing::Next::Nothing ||
                              (record.bPrefetchActive && this->GetFeederState() == FeederState::DuplexBack);
        if (record.bStartInProgress && midSheet) {
            record.bStartSeen = 0;
            return status::kOk;
        }
        ContinueFeed();
    } else {
        if (const int result = StartFeed(window)) return result;
        if (record.bStartInProgress) {
            // The first page is asked for like any other.
            std::ignore = OnSourceCommand2(SourceCommand(command::kEndFeed));
            return status::kOk;
        }
    }
    return FinishSide(AcquireSide(window));
}

// Takes up the host's stop request between two sheets. The sheets under way still arrive.
template <class T>
bool ZyvSCSIExt<T>::HasStopped() {
    QMDSpec& record = *m_lpQMDSpec;
    if (!record.bStopRequested || record.bStartSeen || this->GetFeederState() == FeederState::DuplexBack)
        return false;

    if (m_nStopState == EjectState::None) {
        record.bFeederReset = 0;
        int featureStatus = feature_status::kQuery;
        if (!ModeSelectPage27(record.bScanBatch, featureStatus, true)) m_nStopState = EjectState::Failed;
    }
    if (m_nStopState == EjectState::RunningOut) return false;
    record.bStopRequested = 0;
    return true;
}

template <class T>
void ZyvSCSIExt<T>::ContinueFeed() {
    // Asked in this order, a thread that parks on an error in between is not taken for an idle feeder.
    if (ThePageRing().IsParked() && this->GetPrefetchError() == status::kOk &&
        this->GetFeederState() == FeederState::Idle) {
        this->SetFeederState(m_lpQMDSpec->bScanDuplex ? FeederState::DuplexFront : FeederState::Simplex);
    }
    m_lpQMDSpec->bResumeScan = 0;
}

template <class T>
int ZyvSCSIExt<T>::StartFeed(WindowData& window) {
    QMDSpec& record = *m_lpQMDSpec;
    ThePageRing().RewindIfEmpty();
    ResetImageDeletion();
    // A multifeed of the last feed would make the end of this start reset the feeder, right after SCAN.
    this->ClearLastError();
    record.bStopRequested = 0;
    record.bStartSeen = 0;
    m_nStopState = EjectState::None;

    window.bytes = {};
    if (!InitWindowData(window)) return status::kWrongParameterSize;
    if (const int result = SendModePages()) return result;
    if (const int result = BuildWindowDescriptor(window)) return result;
    if (const int result = FillVendorWindowArea(window)) return result;
    if (!record.bLastStartOk) CheckHwOrientation(window.Get(descriptor::kResolutionX), record.bMultiCore);
    ReadCameraProfiles();

    if (const int result = SendWindows(window)) return result;
    if (const int result = LoadPaper()) return result;
    const bool secondWindow = record.dwSecondWindowMode != second_window::kNone;
    if (const int result = this->StatusOf(this->StartScan(record.bScanDuplex, secondWindow))) return result;
    return DecidePrefetch(window);
}

template <class T>
int ZyvSCSIExt<T>::SendModePages() {
    // The first pass carries the feeder reset, the second ends it.
    m_lpQMDSpec->bFeederReset = 1;
    if (const int result = SendFeedMode()) return result;
    if (const int result = SendFeedMode()) return result;

    int featureStatus = feature_status::kQuery;
    if (SetVendorBlockBit0(true, featureStatus)) return status::kOk;
    return this->StatusOf(this->ModeSelectPage37(true, g_dwFeatureStatus));
}

template <class T>
int ZyvSCSIExt<T>::SendFeedMode() {
    const bool batch = m_lpQMDSpec->bScanBatch != 0;
    int featureStatus = feature_status::kQuery;
    const bool done =
        ModeSelectPage27(batch, featureStatus, false) ||
        (featureStatus == feature_status::kNative && this->ModeSelectPage3A(batch, g_dwFeatureStatus));
    if (const int result = this->StatusOf(done)) return result;
    // Not every scanner with a flatbed knows this page.
    if (!UsesFeeder(*m_lpQMDSpec)) this->ModeSelectPage3A(false, g_dwFeatureStatus);
    return status::kOk;
}

template <class T>
bool ZyvSCSIExt<T>::ModeSelectPage27(bool batch, int& featureStatus, bool stop) {
    constexpr std::uint8_t kFeedPage = 0x27;
    constexpr std::uint8_t kReset = 0x80, kBatch = 0x40, kStop = 0x20;
    constexpr std::uint32_t kResetPauseMs = 2000;
    if (this->AnswersFeatureQuery(featureStatus, feature::kModePage27)) return false;

    const bool reset = std::exchange(m_lpQMDSpec->bFeederReset, 0) != 0;
    if (!this->FindScanner() || (stop && reset)) return false;
    if (stop) m_nStopState = EjectState::RunningOut;

    const std::uint8_t flags = (reset ? kReset : 0) | (batch ? kBatch : 0) | (stop ? kStop : 0);
    const bool done = this->ModeSelect(kFeedPage, std::array<std::uint8_t, 3>{0, flags, 0});
    if (done && reset && !this->Has(Capability::HostBufferManagement)) this->SleepMs(kResetPauseMs);
    return done;
}

// Now, while the scanner is idle; the pages ask for them later.
template <class T>
void ZyvSCSIExt<T>::ReadCameraProfiles() {
    if (!this->Has(Capability::CameraIcc) || !UserSettings(*m_lpQMDSpec).Dword(key::kCameraIccEnable)) return;
    ConstBytes profile;
    for (const Side side : {Side::Front, Side::Back}) ReadCameraIccProfile(profile, side);
}

template <class T>
int ZyvSCSIExt<T>::SendWindows(WindowData& window) {
    QMDSpec& record = *m_lpQMDSpec;
    record.dwSecondWindowMode = ChooseSecondWindow();
    const bool togglePatch = record.dwSecondWindowMode == second_window::kTogglePatch;
    if (togglePatch ? record.bBatchActive != 0 : this->Has(Capability::WindowResetAtStart)) SendRecordQ7();
    if (record.dwSecondWindowMode != second_window::kNone) {
        BuildTogglePatchWindow(window);
        if (const int result = this->StatusOf(SetWindow(GetSecondWindowData(), record.bScanDuplex)))
            return result;
    }

    record.dwMultifeedAction = ChooseMultifeedAction();
    if (const int result = this->StatusOf(SetWindow(window, record.bScanDuplex))) return result;
    ThePageRing().SetWindow(window.bytes);
    return status::kOk;
}

template <class T>
std::uint32_t ZyvSCSIExt<T>::ChooseSecondWindow() {
    const host::Bag settings = UserSettings(*m_lpQMDSpec);
    if (this->Has(Capability::TogglePatch) && settings.Dword(key::kTogglePatchEnable) &&
        m_lpQMDSpec->bScanBatch) {
        return second_window::kTogglePatch;
    }
    const bool detectsColor = this->Has(Capability::DualWindowColorDetection) &&
                              settings.Dword(key::kDualWindowAcdEnable) &&
                              settings.Dword(key::kColorBitonalSwitching);
    return detectsColor ? second_window::kColorDetection : second_window::kNone;
}

// The action counts only when the host is the one to resolve a multifeed.
template <class T>
std::uint32_t ZyvSCSIExt<T>::ChooseMultifeedAction() {
    if (!this->Has(Capability::DualWindowColorDetection) || !this->Has(Capability::MultifeedResolveAction))
        return 0;
    const host::Bag settings = UserSettings(*m_lpQMDSpec);
    const std::uint32_t resolve = settings.Dword(key::kMultifeedResolveAction);
    return resolve == resolve_action::kStop || resolve == resolve_action::kAtScanner
               ? 0
               : settings.Dword(key::kMultifeedAction);
}

template <class T>
bool ZyvSCSIExt<T>::SendRecordQ7() {
    return this->SendData(std::array<std::uint8_t, 4>{}, extended_data::kRecord, vendor_record::kWindowReset);
}

template <class T>
int ZyvSCSIExt<T>::LoadPaper() {
    constexpr std::uint32_t kUnloadPauseMs = 1500;

    QMDSpec& record = *m_lpQMDSpec;
    const bool buffered = this->Has(Capability::HostBufferManagement);
    if (!UsesFeeder(record) || (record.bStartInProgress && !buffered)) return status::kOk;

    if (MakeBeginsWith(make_name::kFujitsu)) {
        this->ObjectPosition(false);  // there need not be a sheet to unload
        if (!buffered) this->SleepMs(kUnloadPauseMs);
    }
    if (this->ObjectPosition(true)) return status::kOk;
    record.bStartSeen = 1;
    return this->MapLastError();
}

// A scanner that cannot hold a feed open is asked again for as long as it waits for its operator.
template <class T>
int ZyvSCSIExt<T>::AcquireSide(const WindowData& window) {
    constexpr std::uint32_t kRetryPauseMs = 10;

    const bool retries =
        !this->Has(Capability::MultifeedTrapMode) && !this->Has(Capability::AdfElevatorMaximum);
    const bool manual = m_lpQMDSpec->wScanPaperSource & paper_source::kManualFeed;
    const FeederState before = this->GetFeederState();
    for (;;) {
        const bool boardFeature = IsBoardFeatureAvailable();
        const int result =
            this->ApplyOrientationSettings(window, boardFeature, GetCompression(), false, Side::Front);
        const bool waiting = result == status::kWaitingForOperator;
        if (waiting && (retries || manual)) SetFeederStateIfParked(before);
        if (retries && (waiting || manual)) this->SleepMs(kRetryPauseMs);
        if (waiting && retries) continue;

        if (waiting) m_lpQMDSpec->bResumeScan = 1;
        return result;
    }
}

template <class T>
int ZyvSCSIExt<T>::FinishSide(int result) {
    constexpr std::uint32_t kEndPauseMs = 30;

    QMDSpec& record = *m_lpQMDSpec;
    if (!UsesFeeder(record) || (!record.bScanBatch && this->GetFeederState() != FeederState::DuplexBack)) {
        SetFeederStateIfParked(FeederState::Idle);
    }
    if (!UsesFeeder(record) || (result == status::kOk && record.bScanBatch)) return result;

    this->SleepMs(kEndPauseMs);
    if (result != status::kOk && record.bStopRequested) result = status::kCancelled;
    if (result == status::kCancelled && m_nStopState == EjectState::RunningOut) {
        m_nStopState = EjectState::Stopped;
        record.bStopRequested = 0;
    }
    return result;
}

// While the prefetch thread runs, the feeder state is its own.
template <class T>
void ZyvSCSIExt<T>::SetFeederStateIfParked(FeederState state) {
    if (ThePageRing().IsParked()) this->SetFeederState(state);
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
