#include "drivers/page_ring.h"

#include <algorithm>
#include <system_error>

#include "platform/status.h"

namespace zyv {
namespace {

constexpr int kSmallestLimit = 2;

constexpr int kFeederStops[] = {
    status::kNoPaper,      status::kPaperJam,      status::kScannerStopped,
    status::kCoverOpen,    status::kFeederTimeout, status::kWaitingForOperator,
    status::kPausedByUser, status::kAdfTimeout,    status::kMisfeed,
};

}  // namespace

bool IsFeederStop(int status) { return std::ranges::find(kFeederStops, status) != std::end(kFeederStops); }

PageRing& ThePageRing() {
    // Never destroyed: at unload a thread can be neither joined nor abandoned, and the host's libraries
    // may be gone.
    alignas(PageRing) static std::byte storage[sizeof(PageRing)];
    static PageRing* const ring = new (storage) PageRing;
    return *ring;
}

int PageRing::LimitFor(std::int64_t wanted) {
    return static_cast<int>(std::clamp<std::int64_t>(wanted, kSmallestLimit, kSlots)) / 2 * 2;
}

bool PageRing::IsPrefetchThread() const {
    const std::lock_guard lock(m_lock);
    return m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id();
}

bool PageRing::IsParked() const {
    const std::lock_guard lock(m_lock);
    return m_bPrefetchSuspended;
}

bool PageRing::BeginSheet() {
    const std::lock_guard lock(m_lock);
    return m_bTogglePatchScan && std::exchange(m_bScanStarted, true);
}

bool PageRing::IsStopRequested() const {
    const std::lock_guard lock(m_lock);
    return m_bPrefetchStop && !m_bPrefetchSuspended;
}

bool PageRing::WaitUntilParked(os::Milliseconds limit) {
    std::unique_lock lock(m_lock);
    return os::TheClock().WaitFor(m_changed, lock, limit, [this] { return m_bPrefetchSuspended; });
}

void PageRing::SetWindow(std::span<const std::uint8_t> windowData) {
    const std::lock_guard lock(m_lock);
    std::copy_n(windowData.begin(), std::min(windowData.size(), m_abPrefetchWindow.size()),
                m_abPrefetchWindow.begin());
}

void PageRing::RewindIfEmpty() {
    const std::lock_guard lock(m_lock);
    if (m_nRingCount == 0) Rewind();
}

int PageRing::Error() const {
    const std::lock_guard lock(m_lock);
    return m_nPrefetchError;
}

void PageRing::ClearError() {
    const std::lock_guard lock(m_lock);
    m_nPrefetchError = status::kOk;
}

void PageRing::ClearErrorIf(int error) {
    const std::lock_guard lock(m_lock);
    if (m_nPrefetchError == error) m_nPrefetchError = status::kOk;
}

bool PageRing::IsTakenPageMultifeed() const {
    const std::lock_guard lock(m_lock);
    return m_bTakenPageMultifeed;
}

bool PageRing::ConsumeTakenPageMultifeed() {
    const std::lock_guard lock(m_lock);
    return m_bTakenPageMultifeed && !std::exchange(m_bMultifeedConsumed, true);
}

void PageRing::AddFlushCount(QMDSpec& record, std::uint32_t releases) {
    const std::lock_guard lock(m_lock);
    const std::uint64_t sheets = m_nRingLimit / SidesPerSheet(record);
    record.dwFlushCount =
        static_cast<std::uint32_t>(std::min(std::uint64_t{record.dwFlushCount} + releases, sheets));
}

int PageRing::TakeScannerSides() {
    const std::lock_guard lock(m_lock);
    return std::exchange(m_nScannerSides, 0);
}

void PageRing::CancelReleases() {
    const std::lock_guard lock(m_lock);
    m_bNoReleaseOwed = true;
    m_nPendingReleases = 0;
}

void PageRing::EndFeed(QMDSpec& record) {
    CancelReleases();
    const std::lock_guard lock(m_lock);
    record.dwFlushCount = 0;
    for (PageRingSlot& slot : m_slots) slot.scanResult = {};
}

void PageRing::ResetBatch(bool togglePatch) {
    const std::lock_guard lock(m_lock);
    Empty();
    m_bTogglePatchScan = togglePatch;
}

int PageRing::Start(QMDSpec& record, std::function<void()> loop) {
    const std::lock_guard lock(m_lock);
    if (m_thread.joinable()) return status::kOk;
    try {
        m_thread = std::thread(std::move(loop));
    } catch (const std::system_error&) {
        return status::kOutOfMemory;
    }
    m_record = &record;
    Rewind();
    return status::kOk;
}

bool PageRing::Stop(os::Milliseconds limit) {
    std::unique_lock lock(m_lock);
    if (m_thread.joinable()) {
        // First parked, then ended: a parked thread is in no command, so the join cannot hang.
        m_bPrefetchStop = true;
        if (!os::TheClock().WaitFor(m_changed, lock, limit, [this] { return m_bPrefetchSuspended; })) {
            return false;
        }
        m_bPrefetchEnd = true;
        m_changed.notify_all();
        std::thread ending = std::move(m_thread);
        lock.unlock();
        ending.join();
        lock.lock();
        m_bPrefetchStop = m_bPrefetchEnd = false;
    }
    Empty();
    m_record = nullptr;
    m_nRingLimit = kFirstLimit;
    return true;
}

void PageRing::ResumeIfRoom(bool buffered) {
    const std::lock_guard lock(m_lock);
    if (!PrefetchShouldWait(buffered)) return;
    m_bPrefetchSuspended = m_bPrefetchStop = false;
    m_changed.notify_all();
}

// True when the parked thread is to read on.
bool PageRing::PrefetchShouldWait(bool buffered) const {
    if (!m_thread.joinable() || !m_bPrefetchSuspended || m_nPrefetchError != status::kOk) return false;
    // The host can clear the error before it has taken the failure; nothing may queue up behind that.
    if (std::ranges::any_of(m_slots, &PageRingSlot::status)) return false;
    if (m_record->bVuroDecided || !buffered) return m_nRingCount <= m_nRingLimit / 2;

    // The host paces the releases. More of them than there are sides wraps round, and never resumes.
    const std::uint32_t sidesLeft =
        static_cast<std::uint32_t>(m_nScannerSides) - SidesPerSheet(*m_record) * m_record->dwFlushCount;
    return sidesLeft < static_cast<std::uint32_t>(m_nRingLimit) && m_nRingCount < m_nRingLimit;
}

int PageRing::WaitForSlot(os::Milliseconds limit) {
    std::unique_lock lock(m_lock);
    os::TheClock().WaitFor(m_changed, lock, limit,
                           [this] { return m_nRingCount > 0 || m_bPrefetchSuspended; });
    if (m_nRingCount > 0) return status::kOk;
    return m_bPrefetchSuspended ? status::kNoPage : status::kTimeout;
}

PageRing::Next PageRing::Peek() const {
    const std::lock_guard lock(m_lock);
    if (m_nRingCount == 0) return Next::Nothing;
    return m_slots[m_record->dwRingReadIndex].status == status::kOk ? Next::Side : Next::Failure;
}

PageRingSlot PageRing::Take(bool owesRelease) {
    const std::lock_guard lock(m_lock);
    PageRingSlot slot = std::exchange(m_slots[m_record->dwRingReadIndex], {});
    --m_nRingCount;
    AdvanceRingIndex(m_record->dwRingReadIndex);

    if (slot.status == status::kOk) {
        // A front side releases the sheet before it, so the first one has nothing to release.
        if (owesRelease && !m_bNoReleaseOwed) ++m_nPendingReleases;
        m_bNoReleaseOwed = false;
        m_bTakenPageMultifeed = slot.multifeed;
        m_bMultifeedConsumed = false;
        m_bFirstPageTaken = true;
    } else {
        if (m_nPrefetchError == slot.status) m_nPrefetchError = status::kOk;
        if (IsFeederStop(slot.status)) Rewind();  // a failure is always the last slot
    }
    return slot;
}

std::optional<PageRing::ReadOrder> PageRing::AwaitOrder() {
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [this] { return !m_bPrefetchSuspended || m_bPrefetchEnd; });
    if (m_bPrefetchEnd) return std::nullopt;

    const int owed = std::exchange(m_nPendingReleases, 0);
    const int asked = static_cast<int>(std::exchange(m_record->dwFlushCount, 0));
    return ReadOrder{
        .window = m_abPrefetchWindow,
        .releases = m_record->bVuroDecided ? owed : asked,
        .scannerFull = m_nScannerSides >= m_nRingLimit,
        // Under filled slots a new size would wrap the two indices at different places.
        .needsLimit = !m_bFirstPageTaken && m_nRingCount == 0,
    };
}

void PageRing::CountRelease() {
    const std::lock_guard lock(m_lock);
    m_nScannerSides -= SidesPerSheet(*m_record);
}

// Publish the slot and park under one lock: a host that empties the ring in between would wait for a
// thread that is about to stop.
void PageRing::Publish(ReadOutcome outcome) {
    const std::lock_guard lock(m_lock);
    int error = outcome.slot.status;
    if (error == status::kOk) {
        m_nRingLimit = outcome.limit.value_or(m_nRingLimit);
        ++m_nScannerSides;
        if (EndsMultifeedSheet(outcome)) error = status::kMultifeed;
    } else if (!outcome.backSide) {
        m_bFrontMultifeed = false;  // a back that follows belongs to this front, not to the one before
    }
    if (error != status::kOk) m_nPrefetchError = error;

    m_slots[m_record->dwRingWriteIndex] = std::move(outcome.slot);
    ++m_nRingCount;
    AdvanceRingIndex(m_record->dwRingWriteIndex);

    const bool full = m_nRingCount >= m_nRingLimit || (outcome.buffered && m_nScannerSides >= m_nRingLimit);
    m_bPrefetchSuspended = error != status::kOk || full || outcome.park || m_bPrefetchStop;
    m_changed.notify_all();
}

// The front side's mark decides, but the sheet is read to its end first.
bool PageRing::EndsMultifeedSheet(const ReadOutcome& outcome) {
    if (!m_record->bScanDuplex) return outcome.slot.multifeed;
    if (outcome.backSide) return std::exchange(m_bFrontMultifeed, false);
    m_bFrontMultifeed = outcome.slot.multifeed;
    return false;
}

void PageRing::Rewind() {
    if (m_record) m_record->dwRingReadIndex = m_record->dwRingWriteIndex = 0;
}

void PageRing::Empty() {
    m_slots = {};
    m_nRingCount = 0;
    Rewind();
    m_nPrefetchError = status::kOk;
    m_bFirstPageTaken = m_bTakenPageMultifeed = m_bFrontMultifeed = false;
    m_nScannerSides = m_nPendingReleases = 0;
    m_bNoReleaseOwed = true;
    m_bTogglePatchScan = m_bScanStarted = false;
}

}  // namespace zyv
