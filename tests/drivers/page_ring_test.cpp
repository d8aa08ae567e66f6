// The prefetch thread and the host's thread, meeting at the page ring.
#include <thread>

#include "drivers/page_road_fixture.h"

namespace zyv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Runs the driver's prefetch thread against the scripted scanner: a test feeds sides, takes them
// with Next, and compares their order and the scanner's traffic. Exact counts of READs can be
// expected because the two threads are kept in step: a held READ stops the thread at a known side,
// Settle waits until it parks, and the clock can make waits expire at once.
class Prefetch : public PageRoadFixture {
protected:
    Prefetch() {
        EXPECT_EQ(m_driver.Initialize(), 0);
        rig::host::KeepIniInMemory("C:\\Windows\\Zyvan200.ini");
        Ask(8, 1);
        m_record.bScanDuplex = 0;
        m_record.bPrefetchActive = 1;
        m_record.bVuroDecided = 1;
        m_ring.SetWindow(m_window.bytes);
        EXPECT_EQ(NewBatch(), 0);
    }

    // Starts no reading yet: the constructor calls this on an empty script, and sides fed
    // afterwards still arrive first. The thread gets going with the first fetch. The result is 0,
    // or -28 if the thread is still inside a READ when the wait runs out.
    int NewBatch() { return m_driver.OnSetField({4108, 12, 0, reinterpret_cast<void*>(1), 4}); }
    void SetLimit(const char* text) {
        rig::host::SetIniValue("C:\\Windows\\Zyvan200.ini", "Defaults", "ZyvScsiPreFetchLimit", text);
    }
    void UseScannerBuffers(std::uint32_t sides) {
        m_driver.Allow(Capability::HostBufferManagement);
        m_record.dwControlByte = sides;
    }
    void FeedNumbered(int first, int last) {
        for (int number = first; number <= last; ++number) m_driver.Feed({Numbered(number)});
    }

    // The number of the side delivered, or the failure.
    int Next() {
        // Failures are negative, so the scripted numbers start at 1 to stay apart from them and
        // from success.
        if (const int result = Fetch()) return result;
        const int number = PageData().at(0);
        // The scan result has to travel through the ring with its side. The thread may have read
        // several sides more by now, and the latest result would belong to one of those.
        EXPECT_EQ(m_driver.currentResult, number);
        // Only a delivered side turns the sheet over. A failure has returned above, so the next
        // call asks for the same side again.
        if (m_record.bScanDuplex) {
            m_front = !m_front;
            m_host.SetCurrentSide(m_front ? rig::host::Side::Front : rig::host::Side::Back);
        }
        return number;
    }
    std::vector<int> Next(int count) {
        std::vector<int> results;
        while (count-- > 0) results.push_back(Next());
        return results;
    }
    // What the scanner has seen by the time the thread parks.
    std::string Settle() {
        EXPECT_EQ(m_driver.WaitForPrefetchThread(), 0);
        return m_driver.TakeTraffic();
    }
    // Lets the held READ go once `operation` is waiting for the thread.
    int WhileHeld(const std::function<int()>& operation) {
        m_driver.AwaitHeldRead();
        // Ends the loop below if the operation returns without waiting; the jthread's destructor
        // would otherwise join a thread that spins for ever. Declared before the jthread so that
        // it outlives it.
        std::atomic<bool> done = false;
        const std::jthread scanner([&] {
            while (!m_clock.HasWaiter() && !done) std::this_thread::yield();
            m_driver.LetGo();
        });
        const int result = operation();
        done = true;
        return result;
    }
    // How many sides the thread reads ahead of a host that takes the first and no more.
    std::size_t ReadAheadOfFirstSide() {
        EXPECT_EQ(NewBatch(), 0);
        m_driver.Feed({Held(Numbered(1))});
        FeedNumbered(2, 10);
        // Asking for side 1 sets the thread going, but the wait expires at once because that READ
        // is held. No side leaves the ring, so the R's counted afterwards are the ring's limit.
        // Ten sides are fed, so a limit above 8 would show.
        m_clock.ExpireWaits(true);
        EXPECT_EQ(Next(), -28);
        m_clock.ExpireWaits(false);
        m_driver.AwaitHeldRead();
        m_driver.LetGo();
        const std::size_t read = Settle().size();
        while (Next() > 0) continue;
        // Throws away the traffic of the emptying loop, so that the next measurement counts only
        // its own READs.
        Settle();
        return read;
    }

    PageRing& m_ring = ThePageRing();
    bool m_front = true;
};

TEST_F(Prefetch, EverySideArrivesOnceAndInOrderHoweverTheThreadsInterleave) {
    const char* limits[] = {"2", "4", "6", "8"};
    // The three remainders vary ring size, batch length and ending independently. Batch 6, for
    // example, has limit "6", bVuroDecided 1, seven sides and a multifeed on the last, so -155
    // follows side 7. Batch 5 has limit "4" and six sides, and ends with -37.
    for (int batch = 0; batch < 200; ++batch) {
        SetLimit(limits[batch % 4]);
        m_record.bVuroDecided = batch / 4 % 2;
        ASSERT_EQ(NewBatch(), 0);
        const int sides = 1 + batch % 23;
        const bool multifeed = batch % 3 == 0;
        FeedNumbered(1, sides - 1);
        m_driver.Feed({Numbered(sides, multifeed ? ends::kMultifeed : 0)});
        for (int number = 1; number <= sides; ++number) ASSERT_EQ(Next(), number) << "batch " << batch;
        ASSERT_EQ(Next(), multifeed ? -155 : -37) << "batch " << batch;
    }
}

TEST_F(Prefetch, RingSizeComesFromTheIniFileOrFromTheScanner) {
    EXPECT_EQ(ReadAheadOfFirstSide(), 8u);
    // An odd limit is rounded down to an even one and the result kept within 2 to 8: "5" gives 4,
    // "1" and "-3" give 2, "12" gives 8.
    for (const auto& [text, limit] : {std::pair{"5", 4u}, {"1", 2u}, {"12", 8u}, {"-3", 2u}, {"6", 6u}}) {
        SetLimit(text);
        EXPECT_EQ(ReadAheadOfFirstSide(), limit) << text;
    }
    // The text is still "6" here, so these limits can only come from the scanner's own count: 3
    // gives 2 and 9 gives 8.
    for (const auto& [sides, limit] : {std::pair{3u, 2u}, {9u, 8u}}) {
        UseScannerBuffers(sides);
        EXPECT_EQ(ReadAheadOfFirstSide(), limit) << sides;
    }
}

TEST_F(Prefetch, ThreadReadsOnWhenTheRingHasDrainedToHalf) {
    // Holding side 2 makes sure that side 1 has left the ring before the thread fills it, which
    // fixes the number of READs below.
    m_driver.Feed({Numbered(1), Held(Numbered(2))});
    FeedNumbered(3, 20);
    ASSERT_EQ(Next(), 1);
    // 300 is 0x012C, the resolution the fixture puts in bytes 10 and 11 of the window.
    EXPECT_EQ(Property(15), 300u);
    m_driver.AwaitHeldRead();
    m_driver.LetGo();
    // Nine READs: side 1, which the host took, and sides 2 to 9, which fill the eight places.
    EXPECT_EQ(Settle(), "RRRRRRRRR");
    // Sides 5 to 9 are left, one more than half of eight, so the thread stays parked. Taking side
    // 5 leaves four, and it reads four more.
    EXPECT_THAT(Next(3), ElementsAre(2, 3, 4));
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Next(), 5);
    EXPECT_EQ(Settle(), "RRRR");
}

TEST_F(Prefetch, EachSideKeepsItsOwnFormat) {
    // The format follows from the amount of data: three bytes for one pixel are colour, one byte
    // for eight pixels is bitonal, one byte for one pixel is grey. It has to be kept with each
    // side, since the thread can have read all three before the host takes the first. What was
    // asked for, one sample, stays as it was.
    m_driver.Feed({{{1, 1, 1}, 1, 1}, {{2}, 8, 1}, Numbered(3)});
    for (const auto& [bits, samples] : {std::pair{8u, 3u}, {1u, 1u}, {8u, 1u}}) {
        ASSERT_GT(Next(), 0);
        EXPECT_EQ(m_record.dwOutBitsPerSample, bits);
        EXPECT_EQ(m_record.dwOutSamplesPerPixel, samples);
        EXPECT_EQ(m_record.dwScanSamplesPerPixel, 1u);
    }
}

TEST_F(Prefetch, JamKeepsTheSidesBeforeItAndTheThreadGoesOnAtFullSpeed) {
    m_driver.Feed({Numbered(1), Numbered(2), Failing(ends::kJam)});
    FeedNumbered(3, 6);
    EXPECT_THAT(Next(3), ElementsAre(1, 2, -38));
    EXPECT_EQ(m_driver.GetPrefetchError(), 0);
    // Handing over the failure empties the ring and puts both indices back to the start, so the
    // next fetch begins afresh.
    EXPECT_EQ(m_record.dwRingReadIndex, 0u);
    EXPECT_EQ(m_record.dwRingWriteIndex, 0u);
    EXPECT_EQ(Settle(), "RRR");

    EXPECT_EQ(Next(), 3);
    // Sides 3 to 6 and the READ that finds no paper: after a failure the thread reads ahead again
    // and not just one side for each fetch.
    EXPECT_EQ(Settle(), "RRRRR");
    EXPECT_THAT(Next(4), ElementsAre(4, 5, 6, -37));
}

TEST_F(Prefetch, NothingQueuesUpBehindAFailureWhoseErrorWasCleared) {
    m_driver.Feed({Numbered(1), Numbered(2), Failing(ends::kJam), Numbered(3)});
    ASSERT_EQ(Next(), 1);
    Settle();
    // The jam itself is still in the ring behind side 2. Clearing the error must not send the
    // thread on to side 3 before the host has been given that jam.
    m_ring.ClearError();
    EXPECT_EQ(Next(), 2);
    EXPECT_EQ(Settle(), "");
    EXPECT_THAT(Next(2), ElementsAre(-38, 3));
}

TEST_F(Prefetch, MultifeedOnAFrontStopsAfterItsBackEvenBehindAFailedRead) {
    m_record.bScanDuplex = 1;
    // The failed READ at the head shifts the order, so position does not tell a front from a back:
    // side 3 comes fourth but is a front. The multifeed on side 2, a back, does not stop the
    // thread; the one on side 3 stops it after side 4.
    m_driver.Feed({Failing(ends::kTransferError), Numbered(1), Numbered(2, ends::kMultifeed),
                   Numbered(3, ends::kMultifeed), Numbered(4), Numbered(5), Numbered(6)});
    EXPECT_THAT(Next(4), ElementsAre(-50, 1, 2, 3));
    EXPECT_TRUE(m_ring.ConsumeTakenPageMultifeed());
    EXPECT_FALSE(m_ring.ConsumeTakenPageMultifeed());
    EXPECT_THAT(Next(3), ElementsAre(4, -155, -155));
    // Being told -155 does not use the error up. It stays until it is cleared, and only then do
    // sides 5 and 6 come.
    EXPECT_EQ(m_driver.GetPrefetchError(), -306);

    m_ring.ClearErrorIf(-306);
    EXPECT_THAT(Next(3), ElementsAre(5, 6, -37));
}

TEST_F(Prefetch, AFrontThatFailsEndsTheMultifeedOfTheSheetBefore) {
    m_record.bScanDuplex = 1;
    // Each failure comes after some data, so that the feeder moves on to the other side.
    const auto failingAfterData = [](std::uint8_t number) {
        return ScriptedSide{{number}, 1, 1, ends::kTransferError};
    };
    m_driver.Feed({Numbered(1, ends::kMultifeed), failingAfterData(2), failingAfterData(3), Numbered(4),
                   Numbered(5), Numbered(6)});
    // Side 1 is a front with a multifeed, 2 its back and 3 the next front. Since front 3 failed,
    // back 4 is not taken for the end of sheet 1; otherwise -155 would follow it.
    EXPECT_THAT(Next(7), ElementsAre(1, -50, -50, 4, 5, 6, -37));

    // A back that fails without data is read again, and is still that front's.
    ASSERT_EQ(NewBatch(), 0);
    m_front = true;
    m_host.SetCurrentSide(rig::host::Side::Front);
    m_driver.Feed({Numbered(1, ends::kMultifeed), Failing(ends::kTransferError), Numbered(2), Numbered(3)});
    EXPECT_THAT(Next(4), ElementsAre(1, -50, 2, -155));
}

TEST_F(Prefetch, WaitingHostGetsTheLastSideOfAThreadThatThenParks) {
    m_driver.Feed({Numbered(1), Held(Numbered(2, ends::kMultifeed))});
    ASSERT_EQ(Next(), 1);
    // A multifeed parks the thread at once in simplex, so side 2 and the end arrive together. The
    // waiting host has to get the side, not the end.
    EXPECT_EQ(WhileHeld([&] { return Next(); }), 2);
    m_clock.ExpireWaits(true);
    // With waits expiring, -28 would mean that the host waited for a parked thread. It has to be
    // told -155 without waiting.
    EXPECT_EQ(Next(), -155);
}

TEST_F(Prefetch, ImageLeftInTheRecordIsNeitherDeliveredAgainNorReleased) {
    m_driver.Feed({Numbered(1), Held(Numbered(2))});
    ASSERT_EQ(Next(), 1);
    const host::ImageHandle stale = m_record.hID;
    // Calls FetchPage directly because Fetch would discard the old image first. A handle that is
    // already in the record must not pass for the arrival of side 2.
    EXPECT_EQ(WhileHeld([&] { return m_driver.FetchPage(m_window, false, 0, false, Side::Front, 0); }), 0);
    EXPECT_THAT(PageData(), ElementsAre(2));
    EXPECT_TRUE(rig::host::IsLiveImage(stale));
    rig::host::DiscardImage(stale);
}

TEST_F(Prefetch, FailingSideQueryLeavesTheSideInTheRing) {
    FeedNumbered(1, 2);
    rig::host::FailCall("BGS_UtilIsCurrentFront", -77);
    EXPECT_THAT(Next(4), ElementsAre(-77, 1, 2, -37));
}

TEST_F(Prefetch, ReadThatOutlastsTheLimitTimesEverythingOutAndLosesNothing) {
    m_driver.Feed({Numbered(1), Held(Numbered(2)), Numbered(3)});
    ASSERT_EQ(Next(), 1);
    m_driver.AwaitHeldRead();
    m_driver.TakeTraffic();
    m_clock.ExpireWaits(true);
    // Measures on the test clock, so an expired wait shows its full limit without taking that
    // long.
    const auto expectTimeoutAfter = [&](os::Milliseconds limit, const std::function<int()>& operation) {
        const os::Milliseconds start = m_clock.Ticks();
        EXPECT_EQ(operation(), -28);
        EXPECT_EQ(m_clock.Ticks() - start, limit);
    };
    m_host.ui.Set("Zyvscsi.ADF.Timeout", 100);
    expectTimeoutAfter(60s, [&] { return Fetch(); });
    // The setting counts only together with this one: 100 then gives 115 seconds, while 30 brings
    // the limit back to 60.
    m_host.ui.Set("Zyvscsi.ADF.Timeout.Capable", 1);
    expectTimeoutAfter(115s, [&] { return Fetch(); });
    m_host.ui.Set("Zyvscsi.ADF.Timeout", 30);
    expectTimeoutAfter(60s, [&] { return Fetch(Side::Front); });
    expectTimeoutAfter(60s, [&] { return NewBatch(); });
    expectTimeoutAfter(60s, [&] { return m_driver.OnBatchEnd({}); });
    expectTimeoutAfter(60s, [&] { return m_driver.OnClose({}); });
    expectTimeoutAfter(60s, [&] { return m_driver.OnOpen({}); });
    expectTimeoutAfter(60s, [&] { return m_driver.OnSourceCommand2({}); });
    expectTimeoutAfter(60s, [&] { return m_driver.OnReloadModuleInfo({}); });
    for (const std::uint32_t field : {1, 4, 13, 14, 19}) {
        expectTimeoutAfter(60s, [&] {
            return m_driver.OnSetField({4108, field, 0, reinterpret_cast<void*>(1), 4});
        });
    }
    // What the thread does not go by is written, and the flush count read, without waiting for it.
    std::uint32_t flushCount = 1;
    EXPECT_EQ(m_driver.OnSetField({4108, 89, 0, reinterpret_cast<void*>(1), 4}), 0);
    EXPECT_EQ(m_driver.OnGetField({4107, 88, 0, &flushCount, 4}), 0);
    EXPECT_EQ(flushCount, 0U);
    expectTimeoutAfter(30s, [&] { return m_driver.StopPrefetchThread(); });
    // No call that timed out has sent anything to the scanner. The reset and the stop among them
    // have not dropped the ring either, as sides 2 and 3 arrive below.
    EXPECT_EQ(m_driver.TakeTraffic(), "");

    m_clock.ExpireWaits(false);
    m_driver.LetGo();
    Settle();
    EXPECT_THAT(Next(3), ElementsAre(2, 3, -37));
}

TEST_F(Prefetch, BatchResetWaitsForTheSideInFlightAndDropsIt) {
    m_driver.Feed({Numbered(1), Numbered(2), Held(Numbered(3)), Failing(ends::kTransferError)});
    ASSERT_EQ(Next(), 1);
    // Releases the host's own image, so that the count of live images below is the ring's alone.
    DiscardPage();
    EXPECT_EQ(WhileHeld([&] { return NewBatch(); }), 0);
    EXPECT_EQ(rig::host::LiveImageCount(), 0);
    FeedNumbered(11, 12);
    // The reset has to use up the failing entry as well, or -50 would come before 11.
    EXPECT_THAT(Next(3), ElementsAre(11, 12, -37));
}

TEST_F(Prefetch, ExplicitSideWaitsForTheThreadAndLeavesTheRingAlone) {
    // The multifeed parks the thread after side 2. Without it the thread could read 50 into the
    // ring before the explicit fetch gets to it.
    m_driver.Feed({Numbered(1), Held(Numbered(2, ends::kMultifeed)), Numbered(50)});
    ASSERT_EQ(Next(), 1);
    EXPECT_EQ(WhileHeld([&] { return Fetch(Side::Front); }), 0);
    EXPECT_THAT(PageData(), ElementsAre(50));
    EXPECT_EQ(Next(), 2);
}

TEST_F(Prefetch, StopEndsAHeldOrBusyReadAndReleasesTheRing) {
    // With 0 the side still arrives after the stop was asked for; with -1 the scanner stays busy
    // and only the stop ends the read. The busy case has to come last, because its side never ends
    // and stays the scripted driver's current one.
    for (const int busyReads : {0, -1}) {
        ScriptedSide side = Held(Numbered(3));
        side.busyReads = busyReads;
        m_driver.Feed({Numbered(1), Numbered(2), side});
        ASSERT_EQ(Next(), 1);
        DiscardPage();
        EXPECT_EQ(WhileHeld([&] { return m_driver.StopPrefetchThread(); }), 0);
        EXPECT_EQ(m_driver.TakeTraffic(), "RRR");
        EXPECT_EQ(rig::host::LiveImageCount(), 0);
    }
}

TEST_F(Prefetch, ExceptionOnTheThreadBecomesTheStatusOfItsSide) {
    const auto outOfMemory = [] {
        EXPECT_TRUE(ScriptedDriver::OnPrefetchThread());
        throw std::bad_alloc();
    };
    // The callback throws before its entry becomes the current side, so the next READ goes on with
    // the next entry. std::bad_alloc becomes -9 and anything else, here an int, -1.
    m_driver.Feed({Numbered(1), {.onRead = outOfMemory}, {.onRead = [] { throw 1; }}, Numbered(2)});
    EXPECT_THAT(Next(4), ElementsAre(1, -9, -1, 2));
    EXPECT_FALSE(ScriptedDriver::OnPrefetchThread());
}

TEST_F(Prefetch, BufferedScannerGetsOneReleaseForEachSheet) {
    m_record.bScanDuplex = 1;
    UseScannerBuffers(4);
    m_driver.Feed({Numbered(1), Held(Numbered(2))});
    FeedNumbered(3, 6);
    ASSERT_EQ(Next(), 1);
    m_driver.AwaitHeldRead();
    m_driver.LetGo();
    // Side 1 has been taken but its sheet is not released, so its buffer still counts and the
    // thread stops after side 4 instead of 5.
    EXPECT_EQ(Settle(), "RRRR");
    EXPECT_EQ(Next(), 2);
    EXPECT_EQ(Settle(), "R");
    EXPECT_EQ(Next(), 3);
    // The first release covers sides 1 and 2 together and comes with the only pause so far. Later
    // traffic adds two more, which makes three for three sheets.
    EXPECT_EQ(Settle(), "QR");
    EXPECT_THAT(m_clock.TakePauses(), ElementsAre(25ms));
    EXPECT_EQ(Next(), 4);
    EXPECT_EQ(Settle(), "R");
    EXPECT_THAT(Next(3), ElementsAre(5, 6, -37));
    EXPECT_EQ(Settle(), "QQ");
}

TEST_F(Prefetch, HostThatPacesTheReleasesGetsNoSideUntilItFlushes) {
    m_record.bVuroDecided = 0;
    UseScannerBuffers(2);
    FeedNumbered(1, 6);
    EXPECT_THAT(Next(3), ElementsAre(1, 2, -155));
    EXPECT_EQ(Settle(), "RR");
    m_ring.AddFlushCount(m_record, 1);
    EXPECT_THAT(Next(2), ElementsAre(3, -155));
    EXPECT_EQ(Settle(), "QR");
    m_ring.AddFlushCount(m_record, 1);
    m_ring.AddFlushCount(m_record, 0xFFFFFFFF);
    // In 32 bits 1 + 0xFFFFFFFF would wrap to 0 and release nothing. The two Q's below are for
    // sides 2 and 3, the only ones taken and not yet released.
    EXPECT_THAT(Next(3), ElementsAre(4, 5, -155));
    EXPECT_EQ(Settle(), "QQRR");
}

TEST_F(Prefetch, TogglePatchRestartsTheScanForEverySheetButTheFirst) {
    m_record.bScanDuplex = 1;
    m_driver.Allow(Capability::TogglePatch);
    m_host.ui.Set("Zyvscsi.Toggle.Patch.Enable", 1);
    for (const std::uint32_t prefetch : {0, 1}) {
        m_record.bPrefetchActive = prefetch;
        ASSERT_EQ(NewBatch(), 0);
        FeedNumbered(1, 4);
        EXPECT_THAT(Next(5), ElementsAre(1, 2, 3, 4, -37));
        // A SCAN comes before sides 3 and 5 but not before side 1. The last R is the READ that
        // finds no paper. The traffic is the same with and without the thread.
        EXPECT_EQ(Settle(), "RRSRRSR");
    }
}

}  // namespace
}  // namespace zyv
