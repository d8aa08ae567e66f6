// Reading ahead with more sheets than the ring holds, faults in pairs, on the first and on the last sheet,
// and batch after batch on the same open. Whatever happens, each side arrives at most once, in order and
// whole; a side that left the scanner and never arrived comes with an error; the rest come later.
#include <functional>
#include <thread>

#include "drivers/extended/driver_test_fixture.h"

namespace zyv {
namespace {

constexpr int kSheets = 7;  // 14 sides: the ring holds 8

struct Reader {
    const char* name;
    const char* model;
    int buffers;
};

constexpr Reader kReaders[] = {
    {"Kodak4", "Kodak i5200V", 4},
    {"Kodak8", "Kodak i5600V", 8},
    {"Bbh", "BBH 9", 0},
    {"Fujitsu", "FUJITSU E-Fi-5950", 0},
};

sim::Matcher BufferRelease() {
    return [](const sim::Exchange& sent) {
        return sent.cdb.size() > 5 && sent.cdb[0] == 0x2A && sent.cdb[2] == 0xAE && sent.cdb[5] == 4 &&
               !sent.out.empty() && sent.out[0] == 2;
    };
}

struct Faults {
    const char* name;
    std::function<void(sim::Scanner&)> inject;
};

const Faults kFaults[] = {
    {"None", [](sim::Scanner&) {}},
    {"JamOnTheFirstFront", [](sim::Scanner& s) { s.RaiseAt(1, sim::sense::kJam); }},
    {"JamOnTheLastBack", [](sim::Scanner& s) { s.RaiseAt(kSheets, sim::sense::kJam, sim::Side::Back); }},
    {"JamAfterAMultifeed",
     [](sim::Scanner& s) {
         s.RaiseAt(2, sim::sense::kMultifeed);
         s.RaiseAt(4, sim::sense::kJam, sim::Side::Back);
     }},
    {"MultifeedOnTheLastSheet", [](sim::Scanner& s) { s.RaiseAt(kSheets, sim::sense::kMultifeed); }},
    {"AttentionOnABackThenATimeOut",
     [](sim::Scanner& s) {
         s.Fail(sim::FromNth(4, sim::ImageRead()), sim::sense::kUnitAttention);
         s.FailWithoutSense(sim::FromNth(9, sim::ImageRead()));
     }},
    {"TimeOutOnAReleaseThenAJam",
     [](sim::Scanner& s) {
         s.FailWithoutSense(FromNth(2, BufferRelease()));
         s.RaiseAt(5, sim::sense::kJam);
     }},
    {"AttentionOnTheFirstRead",
     [](sim::Scanner& s) { s.Fail(sim::ImageRead(), sim::sense::kUnitAttention); }},
    {"TimeOutOnTheLastRead",
     [](sim::Scanner& s) { s.FailWithoutSense(sim::FromNth(2 * kSheets, sim::ImageRead())); }},
};

enum class Pace { Fast, Slow };

// A scanner that reads ahead: through its own buffers, or else through the clarity pass.
class ReadAheadFixture : public ExtendedDriverFixture {
protected:
    void OpenReader(const Reader& reader) {
        m_host.ui.Set("CBinarize.Do_Adv_Clarity.Bool", reader.buffers == 0);
        OpenScanner(sim::ModelNamed(reader.model).WithBuffers(reader.buffers), kSheets);
    }
};

class ReadAhead : public ReadAheadFixture,
                  public testing::WithParamInterface<std::tuple<Reader, bool, Pace, Faults>> {
protected:
    const Reader& TheRoad() const { return std::get<Reader>(GetParam()); }
    bool Duplex() const { return std::get<bool>(GetParam()); }

    // Up to the first error, as a host does it; a slow host lets the thread fill the ring before each side.
    int ScanOneBatch(std::vector<sim::SideId>& arrived, std::vector<int>& errors) {
        Configure({.duplex = Duplex(), .mode = sim::ColorMode::Bitonal});
        BeginBatch();
        int result = Start();
        for (int side = 0; result == 0 && side <= 4 * kSheets; ++side) {
            if (std::get<Pace>(GetParam()) == Pace::Slow) AwaitParkedThread();
            result = NextSide();
        }
        const Batch batch = EndBatch();
        std::vector<sim::SideId> ids;
        for (const ScannedSide& side : batch.sides) {
            const auto identity = sim::Identify(side.picture);
            if (!identity) {
                ADD_FAILURE() << "a side that is no page";
                continue;
            }
            ids.push_back(identity->id);
        }
        ExpectSides(batch, ids);  // whole, pixel for pixel
        arrived.insert(arrived.end(), ids.begin(), ids.end());
        errors.push_back(result);
        return result;
    }
};

int Position(sim::SideId id) { return 2 * id.sheet + (id.side == sim::Side::Back ? 1 : 0); }

TEST_P(ReadAhead, EverySideComesOnceInOrderOrWithAnError) {
    OpenReader(TheRoad());
    std::get<Faults>(GetParam()).inject(TheScanner());

    std::vector<sim::SideId> arrived;
    std::vector<int> errors;
    std::vector<std::size_t> batchEnds;
    for (int batch = 0; batch < 6 && TheScanner().SheetsLeft() > 0; ++batch) {
        ScanOneBatch(arrived, errors);
        batchEnds.push_back(arrived.size());
        TheScanner().ClearCondition();
        if (batch == 1) TheScanner().ClearFaults();
    }
    EXPECT_EQ(TheScanner().SheetsLeft(), 0);
    // Once it is empty, two more batches on the same open find the feeder empty and lose nothing.
    for (int batch = 0; batch < 2; ++batch) {
        TheScanner().Load(1);
        ScanOneBatch(arrived, errors);
        batchEnds.push_back(arrived.size());
    }

    // In order; a sheet may come again only after a unit attention cut it in two.
    const bool attention =
        std::string(std::get<Faults>(GetParam()).name).find("Attention") != std::string::npos;
    int repeats = 0;
    for (std::size_t i = 1; i < arrived.size(); ++i) {
        const int before = Position(arrived[i - 1]);
        const int now = Position(arrived[i]);
        if (now > before) continue;
        ++repeats;
        EXPECT_TRUE(attention && arrived[i].side == sim::Side::Front &&
                    arrived[i].sheet == arrived[i - 1].sheet)
            << "side " << i + 1 << " comes twice or out of order";
    }
    EXPECT_LE(repeats, 1);

    // A side that is missing must have been lost at the end of a batch that ended in an error other than an
    // empty feeder.
    std::size_t next = 0;
    for (int sheet = 1; sheet <= kSheets + 2; ++sheet) {
        for (const sim::Side side : {sim::Side::Front, sim::Side::Back}) {
            if (side == sim::Side::Back && !Duplex()) continue;
            const sim::SideId id{sheet, side};
            while (next < arrived.size() && Position(arrived[next]) < Position(id)) ++next;
            if (next < arrived.size() && arrived[next] == id) continue;
            bool reported = false;
            for (std::size_t batch = 0; batch < batchEnds.size(); ++batch) {
                reported |= batchEnds[batch] == next && !rig::FeederRanEmpty(errors[batch]);
            }
            EXPECT_TRUE(reported) << "the " << (side == sim::Side::Back ? "back" : "front") << " of sheet "
                                  << sheet << " is missing without an error";
        }
    }
}

std::string ReaderAndFaults(const testing::TestParamInfo<ReadAhead::ParamType>& row) {
    return std::string(std::get<Reader>(row.param).name) +
           (std::get<bool>(row.param) ? "Duplex" : "Simplex") +
           (std::get<Pace>(row.param) == Pace::Slow ? "Slow" : "Fast") + std::get<Faults>(row.param).name;
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadAhead,
                         testing::Combine(testing::ValuesIn(kReaders), testing::Bool(),
                                          testing::Values(Pace::Fast, Pace::Slow),
                                          testing::ValuesIn(kFaults)),
                         ReaderAndFaults);

// What the host does while the thread reads ahead, after a number of sides.
enum class Interruption { Stop, ScannerStatus, Dialog, Terminate };

class ReadAheadInterrupted : public ReadAheadFixture,
                             public testing::WithParamInterface<std::tuple<Reader, Interruption, int>> {};

TEST_P(ReadAheadInterrupted, LosesNoSideAndEndsOnTime) {
    const auto& [road, interruption, sidesBefore] = GetParam();
    OpenReader(road);
    ASSERT_EQ(StartBatch({.duplex = true, .mode = sim::ColorMode::Bitonal}), 0);
    for (int side = 0; side < sidesBefore; ++side) ASSERT_EQ(NextSide(), 0);

    switch (interruption) {
        case Interruption::Stop: {
            ASSERT_EQ(Command(6), 0);
            const int end = ScanRemainingSides();
            EXPECT_TRUE(end == -52 || end == -37) << end;
            const int fed = kSheets - TheScanner().SheetsLeft();
            ExpectSheets(EndBatch(), 1, fed);
            ExpectSheets(ScanBatch({.duplex = true, .mode = sim::ColorMode::Bitonal}), fed + 1, kSheets);
            return;
        }
        case Interruption::ScannerStatus:
            // Its value follows the scanner family; what matters is that the read-ahead goes on.
            std::ignore = ScannerStatus();
            break;
        case Interruption::Dialog: EXPECT_EQ(SetField(0x800A, 5), 0); break;
        case Interruption::Terminate:
            return;  // the fixture terminates in the middle of the batch, and checks for leaks
    }
    EXPECT_EQ(ScanRemainingSides(), -37);
    ExpectSheets(EndBatch(), 1, kSheets);
    TheScanner().Load(2);
    ExpectSheets(ScanBatch({.duplex = true, .mode = sim::ColorMode::Bitonal}), kSheets + 1, kSheets + 2);
}

std::string ReaderAndInterruption(const testing::TestParamInfo<ReadAheadInterrupted::ParamType>& row) {
    static constexpr const char* kNames[] = {"Stop", "ScannerStatus", "Dialog", "Terminate"};
    const auto& [reader, interruption, sides] = row.param;
    return std::string(reader.name) + kNames[int(interruption)] + "After" + std::to_string(sides);
}

INSTANTIATE_TEST_SUITE_P(AtEachPoint, ReadAheadInterrupted,
                         testing::Combine(testing::ValuesIn(kReaders),
                                          testing::Values(Interruption::Stop, Interruption::ScannerStatus,
                                                          Interruption::Dialog, Interruption::Terminate),
                                          testing::Values(0, 1, 2, 3, 5, 8, 13)),
                         ReaderAndInterruption);

// A scanner slower than the host: one READ of the thread stalls until every wait has run into its limit.
// The BBH 9 reads no side ahead, so that it has no such READ.
// The host then either goes on or ends the batch, and the READ finally comes back.
enum class AfterTimeOut { GoOn, EndTheBatch, Terminate };

class ReadAheadStalled : public ReadAheadFixture,
                         public testing::WithParamInterface<std::tuple<Reader, int, AfterTimeOut>> {};

TEST_P(ReadAheadStalled, EveryWaitEndsAndNoSideIsLost) {
    const auto& [reader, stalledRead, after] = GetParam();
    OpenReader(reader);
    // Only the thread's READs count: one that the host made itself would hold the host with it.
    TheScanner().Hold(sim::FromNth(
        stalledRead, [read = sim::ImageRead(), host = std::this_thread::get_id()](const sim::Exchange& sent) {
            return std::this_thread::get_id() != host && read(sent);
        }));
    std::thread stall([this] {
        EXPECT_TRUE(TheScanner().WaitUntilHeld());
        m_clock.ExpireWaits(true);
    });
    ASSERT_EQ(StartBatch({.duplex = true, .mode = sim::ColorMode::Bitonal}), 0);
    int result = 0;
    for (int side = 0; result == 0 && side < 2 * kSheets; ++side) result = NextSide();
    stall.join();
    EXPECT_EQ(result, -28);
    const int first = static_cast<int>(m_batch.sides.size());
    EXPECT_EQ(first, stalledRead - 1);

    if (after == AfterTimeOut::Terminate) {
        EXPECT_EQ(Terminate(), -28);  // the thread still reads: nothing it uses may go
        m_clock.ExpireWaits(false);
        TheScanner().Release();
        return;  // the fixture terminates once more, now that the thread can stop
    }
    if (after == AfterTimeOut::EndTheBatch) {
        EXPECT_EQ(m_session.EndBatch(), -28);
    }
    m_clock.ExpireWaits(false);
    TheScanner().Release();
    if (after == AfterTimeOut::GoOn) {
        EXPECT_EQ(ScanRemainingSides(), -37);
        ExpectSheets(EndBatch(), 1, kSheets);
        return;
    }
    // The host was told that the batch failed. What the thread read after that is dropped with the ring at
    // the next batch, but no side that is still in the scanner is lost, and none comes twice.
    std::vector<sim::SideId> ids;
    const Batch stalled = std::exchange(m_batch, {});
    EXPECT_EQ(static_cast<int>(stalled.sides.size()), first);
    AwaitParkedThread();
    const int read = TheScanner().SidesDelivered();
    TheScanner().Load(1);
    const Batch next = ScanBatch({.duplex = true, .mode = sim::ColorMode::Bitonal});
    ASSERT_FALSE(next.sides.empty());
    const auto resumed = sim::Identify(next.sides.front().picture);
    ASSERT_TRUE(resumed);
    const int start = 2 * (resumed->id.sheet - 1) + (resumed->id.side == sim::Side::Back ? 1 : 0);
    EXPECT_GE(start, first - 1) << "a side comes twice";
    EXPECT_LE(start, read) << "sides are lost that never left the scanner";
    for (int i = start; i < 2 * (kSheets + 1); ++i) {
        ids.push_back({i / 2 + 1, i % 2 ? sim::Side::Back : sim::Side::Front});
    }
    ExpectSides(next, ids);
}

std::string ReaderAndStall(const testing::TestParamInfo<ReadAheadStalled::ParamType>& row) {
    static constexpr const char* kNames[] = {"GoOn", "EndTheBatch", "Terminate"};
    const auto& [reader, read, after] = row.param;
    return std::string(reader.name) + "Read" + std::to_string(read) + kNames[int(after)];
}

INSTANTIATE_TEST_SUITE_P(
    SlowScanner, ReadAheadStalled,
    testing::Combine(testing::Values(kReaders[0], kReaders[1], kReaders[3]), testing::Values(2, 3, 6, 9, 14),
                     testing::Values(AfterTimeOut::GoOn, AfterTimeOut::EndTheBatch, AfterTimeOut::Terminate)),
    ReaderAndStall);

}  // namespace
}  // namespace zyv
