// The prefetch thread and the ring of sides that it reads ahead of the host: one of each per process.
//
// Every operation takes the ring's lock, and none calls into a driver while it holds it. Only the host's
// thread resumes the prefetch thread, so once it has seen it parked it has the scanner to itself.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "framework/record.h"
#include "platform/host/image_library.h"
#include "platform/os/clock.h"

namespace zyv {

// The scanner's result record of one side, as SaveScanResult and RestoreScanResult move it.
using ScanResult = std::array<std::uint8_t, 247>;
// The start of the window data: the header and most of the front descriptor.
using PrefetchWindow = std::array<std::uint8_t, 88>;

// A side, or the status of the read that failed in its place; never both.
struct PageRingSlot {
    int status = 0;
    host::StoredImage image;
    bool multifeed = false;
    std::uint32_t bitsPerSample = 1;
    std::uint32_t samplesPerPixel = 1;
    ScanResult scanResult{};
};

inline int SidesPerSheet(const QMDSpec& record) { return record.bScanDuplex ? 2 : 1; }

// Whether the status ends the feed, so that the scanner reads no further sheet by itself.
bool IsFeederStop(int status);

// Throughout, `buffered` says that the scanner keeps each side until it is released
// (Capability::HostBufferManagement).
class PageRing {
public:
    static constexpr int kSlots = 8;

    // The ring size for a wanted number of sides: 2, 4, 6 or 8.
    static int LimitFor(std::int64_t wanted);

    // --- For either thread.
    bool IsPrefetchThread() const;
    // True too when there is no thread.
    bool IsParked() const;
    // True when a sheet begins that needs a SCAN of its own: with toggle patch, each but the batch's first.
    bool BeginSheet();
    // True while the thread should give up waiting for the scanner.
    bool IsStopRequested() const;

    // --- For the drivers, on the host's thread.
    [[nodiscard]] bool WaitUntilParked(os::Milliseconds limit);
    // Keeps the first bytes of the window data for the thread's reads.
    void SetWindow(std::span<const std::uint8_t> windowData);
    // At a new start: both indices go back to 0, unless slots are still filled.
    void RewindIfEmpty();

    // The status of the last failed read, or status::kMultifeed after a multifeed sheet. The thread is
    // not resumed while there is one.
    int Error() const;
    void ClearError();
    void ClearErrorIf(int error);

    bool IsTakenPageMultifeed() const;
    // The same, but true only once for each side.
    bool ConsumeTakenPageMultifeed();
    // The host asks for more releases: adds them to dwFlushCount, up to the sheets that the ring holds.
    void AddFlushCount(QMDSpec& record, std::uint32_t releases);
    // Keeps the thread from taking dwFlushCount while the host's table reads it. The holder calls no other
    // operation of the ring.
    [[nodiscard]] std::unique_lock<std::mutex> HoldFlushCount() const { return std::unique_lock(m_lock); }
    // The number of sides that the scanner still holds, which then counts as 0.
    int TakeScannerSides();
    // No release is owed any more, and the next front side taken owes none.
    void CancelReleases();
    // At the end of a feed: CancelReleases, dwFlushCount is 0 and the slots' scan results are zeroed.
    // The sides stay in the ring.
    void EndFeed(QMDSpec& record);
    // Releases every side and forgets the batch. The thread must be parked.
    void ResetBatch(bool togglePatch);

    // --- For the page fetch, on the host's thread.
    // Creates the thread, parked, unless there is one. `loop` must not throw.
    [[nodiscard]] int Start(QMDSpec& record, std::function<void()> loop);
    // Ends the thread and empties the ring. False, with nothing freed, when it stays in a command.
    [[nodiscard]] bool Stop(os::Milliseconds limit);
    void ResumeIfRoom(bool buffered);
    // 0 when a slot is filled; status::kNoPage when none is and none will be; else status::kTimeout.
    [[nodiscard]] int WaitForSlot(os::Milliseconds limit);

    enum class Next { Nothing, Side, Failure };
    Next Peek() const;
    // The ring must not be empty. `owesRelease`: the slot is a front side of a buffered scanner.
    PageRingSlot Take(bool owesRelease);

    // --- For the prefetch thread.
    struct ReadOrder {
        PrefetchWindow window;
        int releases;      // to be sent before the read
        bool scannerFull;  // before those releases
        bool needsLimit;   // the ring's size may still be chosen
    };
    struct ReadOutcome {
        PageRingSlot slot;
        bool backSide = false;
        bool buffered = false;
        bool park = false;  // even though the read was good
        std::optional<int> limit;
    };
    // Sleeps while the thread is parked. Nothing means that it is to end, and must not touch its driver.
    std::optional<ReadOrder> AwaitOrder();
    void CountRelease();
    // Fills the next slot, and parks the thread when it must not read on.
    void Publish(ReadOutcome outcome);

private:
    static constexpr int kFirstLimit = 4;  // until a side has been read

    // All of these need the lock held.
    bool PrefetchShouldWait(bool buffered) const;
    bool EndsMultifeedSheet(const ReadOutcome& outcome);
    void AdvanceRingIndex(std::uint32_t& index) const { index = (index + 1) % m_nRingLimit; }
    void Rewind();
    void Empty();

    mutable std::mutex m_lock;
    std::condition_variable m_changed;

    std::thread m_thread;
    QMDSpec* m_record = nullptr;  // of the thread's driver, while there is a thread; holds the two indices
    bool m_bPrefetchSuspended = true;
    bool m_bPrefetchStop = false;  // park after this read
    bool m_bPrefetchEnd = false;   // set only while parked
    int m_nPrefetchError = 0;
    PrefetchWindow m_abPrefetchWindow{};

    std::array<PageRingSlot, kSlots> m_slots;
    int m_nRingCount = 0;
    int m_nRingLimit = kFirstLimit;
    bool m_bFirstPageTaken = false;
    bool m_bTakenPageMultifeed = false;
    bool m_bMultifeedConsumed = false;
    bool m_bFrontMultifeed = false;  // of the sheet being read

    int m_nScannerSides = 0;
    int m_nPendingReleases = 0;
    bool m_bNoReleaseOwed = true;

    bool m_bTogglePatchScan = false;
    bool m_bScanStarted = false;
};

PageRing& ThePageRing();

}  // namespace zyv
