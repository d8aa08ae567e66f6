// BaseSCSI: both ends of the page ring. The rules that the two threads share are in PageRing.
#include <algorithm>
#include <new>

#include "drivers/base_scsi.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/config.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

constexpr os::Milliseconds kStopLimit{30000};
constexpr os::Milliseconds kFullScannerPause{25};
constexpr std::uint32_t kShortestWaitSeconds = 60;
constexpr std::uint32_t kSecondsBeyondAdfTimeout = 15;

// How long one read may take: the scanner can wait for paper as long as its ADF time-out.
os::Milliseconds WaitLimit(const QMDSpec& record) {
    const host::Bag settings = UserSettings(record);
    std::uint32_t seconds = kShortestWaitSeconds;
    if (settings.Dword(key::kAdfTimeoutCapable)) {
        seconds = std::max(seconds, settings.Dword(key::kAdfTimeout) + kSecondsBeyondAdfTimeout);
    }
    return std::chrono::seconds(seconds);
}

int ChooseRingLimit(const QMDSpec& record, bool buffered) {
    if (buffered) return PageRing::LimitFor(record.dwControlByte);
    const host::IniSection defaults("C:\\Windows\\Zyvan200.ini", "Defaults");
    std::uint32_t wanted = PageRing::kSlots;
    if (defaults.Read("ZyvScsiPreFetchLimit", wanted, PageRing::kSlots) != status::kOk)
        return PageRing::kSlots;
    return PageRing::LimitFor(static_cast<std::int32_t>(wanted));
}

}  // namespace

template <class T>
int BaseSCSI<T>::FetchPrefetchedPage() {
    PageRing& ring = ThePageRing();
    if (const int result = ring.Start(*m_lpQMDSpec, [this] { PrefetchLoop(); })) return result;

    // Taking comes first: it makes the room, and owes the release, that the thread goes on with.
    const bool waiting = ring.Peek() != PageRing::Next::Nothing;
    if (const int result = waiting ? TakePrefetchedPage() : status::kOk) return result;
    ring.ResumeIfRoom(Has(Capability::HostBufferManagement));
    if (waiting) return status::kOk;

    if (const int result = ring.WaitForSlot(WaitLimit(*m_lpQMDSpec))) return result;
    return TakePrefetchedPage();
}

// The ring is not empty.
template <class T>
int BaseSCSI<T>::TakePrefetchedPage() {
    QMDSpec& record = *m_lpQMDSpec;
    PageRing& ring = ThePageRing();
    const bool buffered = Has(Capability::HostBufferManagement);

    if (ring.Peek() == PageRing::Next::Failure) {
        const int failure = ring.Take(false).status;
        if (IsFeederStop(failure) && buffered && record.bVuroDecided) {
            ReleaseScannerSides();
            ring.CancelReleases();
        }
        return failure;
    }

    // Asked first, so that a failure leaves the side in the ring.
    bool front = true;
    if (const int result = HostBag(record).IsCurrentFront(front)) return result;
    PageRingSlot slot = ring.Take(front && buffered);
    record.hID = slot.image.HandOver();
    record.dwOutBitsPerSample = slot.bitsPerSample;
    record.dwOutSamplesPerPixel = slot.samplesPerPixel;
    RestoreScanResult(slot.scanResult);
    return status::kOk;
}

template <class T>
int BaseSCSI<T>::ReleaseScannerSides() {
    const int held = ThePageRing().TakeScannerSides();
    for (int left = held; left > 0; left -= SidesPerSheet(*m_lpQMDSpec)) SendRecordQ4();
    return held;
}

template <class T>
void BaseSCSI<T>::PrefetchLoop() noexcept {
    PageRing& ring = ThePageRing();
    while (const std::optional<PageRing::ReadOrder> order = ring.AwaitOrder()) {
        // Every pass fills a slot, whatever happens: the host may be waiting for it.
        PageRing::ReadOutcome outcome;
        try {
            outcome = ReadAhead(*order);
        } catch (const std::bad_alloc&) {
            outcome.slot.status = status::kOutOfMemory;
        } catch (...) {
            outcome.slot.status = status::kFailed;
        }
        ring.Publish(std::move(outcome));
    }
}

template <class T>
PageRing::ReadOutcome BaseSCSI<T>::ReadAhead(const PageRing::ReadOrder& order) {
    PageRing::ReadOutcome outcome;
    outcome.buffered = Has(Capability::HostBufferManagement);
    if (outcome.buffered && order.releases > 0) {
        const FeederState feederState = GetFeederState();
        for (int sent = 0; sent < order.releases; ++sent) {
            SendRecordQ4();
            ThePageRing().CountRelease();
        }
        // A failed release is passed over, so it must not make us ask for a front where the back is due.
        SetFeederState(feederState);
        if (order.scannerFull) os::TheClock().Sleep(kFullScannerPause);
    }

    constexpr descriptor::Field kResolution = descriptor::kResolutionX;
    const auto resolution = static_cast<std::uint16_t>(
        LoadLittle(order.window, WindowData::kHeaderSize + kResolution.at, kResolution.width));
    outcome.backSide = GetFeederState() == FeederState::DuplexBack;
    AssembledSide side;
    PageRingSlot& slot = outcome.slot;
    slot.status = ReadPageImage({.resolution = resolution}, side);
    slot.multifeed = IsMultifeedError();
    if (slot.status != status::kOk) return outcome;

    slot.image = std::move(side.image);
    slot.bitsPerSample = side.format.bitsPerSample;
    slot.samplesPerPixel = side.format.samplesPerPixel;
    // The host can send its stop only between two sheets, and a ring may always fill in the middle of one.
    const bool stopDue = m_lpQMDSpec->bStopRequested && GetFeederState() != FeederState::DuplexBack;
    outcome.park = !SaveScanResult(slot.scanResult) || stopDue;
    if (order.needsLimit) outcome.limit = ChooseRingLimit(*m_lpQMDSpec, outcome.buffered);
    return outcome;
}

template <class T>
bool BaseSCSI<T>::IsMultifeedError() {
    const int code = MapErrorIndex(error_index::ConditionOf(GetLastErrorIndex()));
    return code == status::kMultifeed || code == status::kMultifeedStopped ||
           code == status::kMultifeedContinued;
}

template <class T>
int BaseSCSI<T>::GetPrefetchError() {
    return ThePageRing().Error();
}

template <class T>
bool BaseSCSI<T>::OnPrefetchThread() {
    return ThePageRing().IsPrefetchThread();
}

template <class T>
int BaseSCSI<T>::WaitForPrefetchThread() {
    PageRing& ring = ThePageRing();
    if (ring.IsParked() || ring.IsPrefetchThread()) return status::kOk;
    return ring.WaitUntilParked(WaitLimit(*m_lpQMDSpec)) ? status::kOk : status::kTimeout;
}

template <class T>
int BaseSCSI<T>::StopPrefetchThread() {
    return ThePageRing().Stop(kStopLimit) ? status::kOk : status::kTimeout;
}

ZYV_INSTANTIATE_DRIVER(BaseSCSI);

}  // namespace zyv
