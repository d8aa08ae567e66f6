// Fails every command of a short duplex batch in turn, in each way that a scanner can fail, and then every
// call into the host's image libraries. Whatever fails, no side may go missing, come twice or come damaged
// without an error, nothing may leak, and the next batch must work.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "drivers/page_ring.h"
#include "support/driver_fixture.h"

namespace zyv {
namespace {

using rig::host::Library;
using sim::ColorMode;

constexpr int kFeederEmpty = -37;
constexpr int kLibraryFailure = -9;

struct Setting {
    const char* key;
    std::uint32_t value;
};

constexpr Setting kRaw{"JPEG.Enable", 0};

enum Trait : unsigned {
    kFujitsu = 0x01,
    kExtended = 0x02,
    kCleanup = 0x04,
    kReadsAhead = 0x08,
    kBuffered = 0x10,
    kDecodes = 0x20,
    kFinishes = 0x40,  // crops or turns the stored page
    kCrops = kFinishes | 0x80,
    kRotates = kFinishes | 0x100,
    kMultifeedPage = 0x200,
    kDiscards = 0x400,  // tells the scanner to drop what it holds
};

struct Scenario {
    const char* name;
    const char* model;
    unsigned traits;
    ColorMode mode;
    std::vector<Setting> settings = {};
    std::vector<Setting> finishing = {};  // has the module work on the stored page
    int sheets = 2;
    std::pair<int, int> size = {96, 64};
    sim::Transport transport = sim::Transport::Usb;

    bool Is(unsigned wanted) const { return (traits & wanted) == wanted; }
};

// In gray it takes two READs, so a fault can strike in the middle of a side.
constexpr std::pair kTwoBlocks{288, 256};

const Scenario kScenarios[] = {
    {"Fujitsu", "FUJITSU fi-5650C", kFujitsu | kCleanup, ColorMode::Gray, {kRaw}, {}, 2, kTwoBlocks},
    {"FujitsuPlain",
     "FUJITSU fi-5650C",
     kFujitsu,
     ColorMode::Color,
     {},
     {},
     2,
     {96, 64},
     sim::Transport::Aspi},
    {"FujitsuCropping",
     "FUJITSU fi-5650C",
     kFujitsu | kCleanup | kCrops,
     ColorMode::Bitonal,
     {},
     {{"auto_crop", 1}, {"auto_deskew", 1}}},
    {"FujitsuRotating",
     "FUJITSU fi-5650C",
     kFujitsu | kCleanup | kRotates,
     ColorMode::Gray,
     {},
     {{"polar_rotate_angle", 9000}}},
    {"Extended", "BBH 9", kExtended | kCleanup | kMultifeedPage, ColorMode::Gray, {kRaw}, {}, 2, kTwoBlocks},
    {"ExtendedPlain", "Canon DR-X10C ZEF", kExtended | kDiscards, ColorMode::Bitonal},
    {"Fujitsu5900",
     "FUJITSU Fi-5900A",
     kFujitsu | kCleanup | kRotates,
     ColorMode::Color,
     {kRaw},
     {{"polar_rotate_angle", 27000}},
     2,
     {96, 64},
     sim::Transport::Port},
    {"Fujitsu4990Plain",
     "FUJITSU Fi-4990C",
     kFujitsu,
     ColorMode::Gray,
     {},
     {},
     2,
     kTwoBlocks,
     sim::Transport::Port},
    {"M4097",
     "FUJITSU M4097D",
     kFujitsu | kCleanup,
     ColorMode::Bitonal,
     {},
     {},
     2,
     {96, 64},
     sim::Transport::Aspi},
    {"Extended8",
     "B+H 8",
     kExtended | kCleanup | kMultifeedPage,
     ColorMode::Color,
     {kRaw},
     {},
     2,
     {96, 64},
     sim::Transport::Aspi},
    {"Kodak9Plain",
     "Kodak 9",
     kExtended | kDiscards,
     ColorMode::Gray,
     {},
     {},
     2,
     kTwoBlocks,
     sim::Transport::Port},
    {"Prefetch",
     "FUJITSU E-Fi-5950",
     kExtended | kCleanup | kReadsAhead,
     ColorMode::Bitonal,
     {{"CBinarize.Do_Adv_Clarity.Bool", 1}}},
    // More sheets than buffers: the ring wraps, and buffers are released on the way.
    {"BufferedPrefetch",
     "Kodak i5200V",
     kExtended | kCleanup | kReadsAhead | kBuffered | kDecodes | kMultifeedPage | kDiscards,
     ColorMode::Gray,
     {{"REX.Blank.Page.Deletion.Enable", 1}},
     {},
     3},
};

enum Kind : unsigned { kTimeOut = 0x01, kAttention = 0x02, kJam = 0x04, kShort = 0x08, kRefusal = 0x10 };
constexpr unsigned kFailure = kTimeOut | kAttention | kJam;

constexpr std::pair<Kind, const char*> kScannerFaults[] = {
    {kTimeOut, "time-out"}, {kAttention, "unit attention"}, {kJam, "jam"}, {kShort, "short reply"}};

struct Fault {
    Kind kind;
    std::string target;  // the command's bytes, or the library function with its property
    std::string description;
    std::function<void(sim::Scanner&)> inject;
    std::function<bool(sim::Scanner&)> wasMet;
};

// The failures that the module knowingly does not report. Any other must end the batch with an error.
struct PassedOver {
    unsigned traits;  // of the scenarios that meet it
    unsigned kinds;
    const char* target;  // how it begins
    const char* reason;
};

constexpr PassedOver kPassedOver[] = {
    // A unit attention while the settings go out has them all sent again. Any other failure of a setting
    // counts as "not handled", for the sake of scanners that refuse an optional command.
    {kCleanup, kFailure, "2A 00 80", "board packet: stays pending"},
    {kCleanup, kFailure | kShort, "28 00 70 00 0000 000004", "board status: its packet stays pending"},
    {kCleanup | kFujitsu, kFailure, "C1", "endorser command"},
    {kCleanup | kFujitsu, kFailure, "2A 00 90", "endorser text"},
    {kCleanup | kFujitsu, kFailure, "15 10 00 00 0C 00  00000000 39", "dropout colour"},
    {kCleanup | kExtended, kFailure, "2A 00 EC", "imprinter page"},
    {kMultifeedPage, kFailure, "2A 00 AE 00 0002", "multifeed page"},
    {kBuffered, kFailure, "2A 00 AE 00 0005", "sleep mode"},
    {kBuffered, kFailure, "2A 00 AE 00 0009", "feeder page"},

    {kFujitsu, kFailure, "31 00", "unload: there need not be a sheet"},
    {kBuffered, kFailure, "2A 00 AE 00 0007", "reset of the windows"},
    {kBuffered, kTimeOut | kJam, "2A 00 AE 00 0004 000004 00  01", "buffering switched on"},
    {kBuffered, kFailure, "2A 00 AE 00 0004 000004 00  02", "release of a buffer"},
    {kDiscards, kFailure, "2A 00 AE 00 0006", "command word at the end of a feed"},

    {kCleanup, kAttention, "28 00 00 00 0000", "front side: the sheet is scanned again"},
    {kCleanup | kFujitsu, kAttention, "28 00 70 00 0000 000062",
     "a front's record: the sheet is scanned again"},
    {kCleanup | kExtended, kAttention, "28 00 01 00 0000", "a front's result: the sheet is scanned again"},
    {kCleanup | kFujitsu, kShort, "28 00 70 00 0000 000062", "record: the side is good without it"},
    {kCleanup | kExtended, kShort, "28 00 01", "scan result: the side's size is asked for instead"},

    {kCleanup | kFujitsu, kRefusal, "DSKF_GetProperty(10)", "width among the results: left out"},
    {kCleanup | kFujitsu, kRefusal, "DSKF_GetProperty(11)", "length among the results: left out"},
    {kDecodes, kRefusal, "DSKF_Release", "nothing can be done about it"},
    {kFinishes, kRefusal, "PXLImageClose", "nothing can be done about it"},
    // Up to the first change of the stored page, which then comes as it was scanned.
    {kFinishes, kRefusal, "PXLStorageGetImage", "not cropped or turned"},
    {kFinishes, kRefusal, "DerefImageHandle", "not cropped or turned"},
    {kCrops, kRefusal, "PXLImageOpen", "not cropped"},
    {kCrops, kRefusal, "PXLSet(", "not cropped"},
    {kCrops, kRefusal, "PXLImageClip", "not cropped"},
    {kCrops, kRefusal, "DSKF_SetProperty(221)", "not cropped"},
    {kRotates, kRefusal, "DSKF_GetProperty(26)", "not turned"},
    {kRotates, kRefusal, "DSKF_GetProperty(15)", "not turned"},
    {kRotates, kRefusal, "DSKF_GetProperty(16)", "not turned"},
    {kRotates, kRefusal, "PXLImageConvert", "not turned"},
    {kRotates, kRefusal, "PXLImageRotate", "not turned"},
    {kFinishes, kRefusal, "DSKF_SetProperty(143)", "storing the pixels sets their kind as well"},
    {kRotates, kRefusal, "DSKF_SetProperty(15)", "exchange of the resolutions"},
    {kRotates, kRefusal, "DSKF_SetProperty(16)", "exchange of the resolutions"},
};

struct Outcome {
    Batch batch;
    int error = 0;  // the first that the host got, an empty feeder aside
};

// A host, a module that has been opened, and a scanner with the batch in its feeder. Its end checks for
// leaks, bad releases, assertion reports and commands that the scanner had to refuse.
class World : public DriverFixture {
public:
    World(const Scenario& scenario, bool finishing) : m_scenario(scenario) {
        sim::Model model = sim::ModelNamed(scenario.model);
        Attach(scenario.Is(kBuffered) ? model.WithBuffers(2) : model, scenario.transport)
            .Load(scenario.sheets);
        TheScanner().LimitImage(scenario.size.first, scenario.size.second);
        EXPECT_EQ(Open(scenario.Is(kCleanup) ? SourceKind::Cleanup : SourceKind::Plain), 0);
        for (const auto& [key, value] : scenario.settings) m_host.ui.Set(key, value);
        for (const auto& [key, value] : scenario.finishing) {
            if (finishing) m_host.ui.Set(key, value);
        }
        for (int sheet = 1; scenario.Is(kCrops) && sheet <= scenario.sheets + 1; ++sheet) {
            for (const auto side : {sim::Side::Front, sim::Side::Back})
                TheScanner().SetResult({sheet, side}, {.left = 16, .width = 48});
        }
        Configure({.duplex = true, .mode = scenario.mode});
        TheScanner().ClearLog();
    }

    using DriverFixture::AllowLeaks;
    using DriverFixture::ExpectSheets;
    using DriverFixture::TheScanner;

    // As a host does it: up to the first error, and then the end of the batch.
    Outcome Scan() {
        int result = m_session.BeginBatch();
        if (result == 0) result = m_session.Start();
        for (int side = 0; result == 0 && side <= 2 * (m_scenario.sheets + 1); ++side) {
            // With the thread at rest between two pages, the commands have the same order in every run.
            std::ignore = ThePageRing().WaitUntilParked(std::chrono::minutes(1));
            result = m_session.NextSide();
        }
        EXPECT_NE(result, 0) << "the batch does not end";
        if (result == kFeederEmpty) {
            EXPECT_EQ(m_record.bPrefetchActive != 0, m_scenario.Is(kReadsAhead));
        }
        const int ended = m_session.EndBatch();
        m_batch.status = result;
        return {std::exchange(m_batch, {}), rig::FeederRanEmpty(result) ? ended : result};
    }

private:
    void TestBody() override {}

    const Scenario& m_scenario;
};

bool IsSame(const ScannedSide& a, const ScannedSide& b) {
    return a.picture == b.picture && a.jpeg == b.jpeg && a.dpi == b.dpi;
}

std::vector<Fault> ScannerFaults(const std::vector<sim::Exchange>& commands) {
    std::vector<Fault> faults;
    for (const sim::Exchange& command : commands) {
        const std::string target = sim::Hex(command.cdb) + sim::Hex(command.out);
        const sim::Matcher it = [command](const sim::Exchange& sent) {
            return sent.number == command.number && sent.cdb == command.cdb;
        };
        const auto wasMet = [it](sim::Scanner& scanner) { return !scanner.Log(it).empty(); };
        for (const auto& [kind, name] : kScannerFaults) {
            // A short image READ is how a side ends.
            if (kind == kShort && (command.inLength == 0 || sim::ImageRead()(command))) continue;
            const auto inject = [kind = kind, it, half = command.inLength / 2](sim::Scanner& scanner) {
                if (kind == kTimeOut) scanner.FailWithoutSense(it);
                if (kind == kAttention) scanner.Fail(it, sim::sense::kUnitAttention);
                if (kind == kJam) scanner.Fail(it, sim::sense::kJam);
                if (kind == kShort) scanner.Shorten(it, half);
            };
            faults.push_back(
                {kind, target, name + (" at command " + std::to_string(command.number)), inject, wasMet});
        }
    }
    return faults;
}

int CountLoggedCalls(const rig::host::Failure& like) {
    return static_cast<int>(std::ranges::count_if(rig::host::TakeCallLog(), [&](const rig::host::Call& call) {
        return call.function == like.function && call.key == like.key;
    }));
}

// Counted by function and property, because the two threads' calls may interleave in any way.
std::vector<Fault> LibraryFaults(const std::vector<rig::host::Call>& calls) {
    std::vector<Fault> faults;
    std::map<std::string, int> seen;
    for (const rig::host::Call& call : calls) {
        if (call.library != Library::Storage && call.library != Library::Pixels) continue;
        const std::string target = call.function + "(" + call.key + ")";
        const rig::host::Failure failure{
            .status = kLibraryFailure, .function = call.function, .key = call.key, .nth = ++seen[target]};
        faults.push_back({kRefusal, target, "failure of call " + std::to_string(failure.nth),
                          [failure](sim::Scanner&) { rig::host::Fail(failure); },
                          [failure](sim::Scanner&) { return CountLoggedCalls(failure) >= failure.nth; }});
    }
    return faults;
}

class FaultSweep : public testing::TestWithParam<Scenario> {
protected:
    // The batch and one more sheet without a fault: what the sides look like, and what there is to fail.
    void Rehearse(bool finishing, std::vector<ScannedSide>& sides) {
        World world(m_scenario, finishing);
        rig::host::StartCallLog();
        const Outcome first = world.Scan();
        m_faults = ScannerFaults(world.TheScanner().Log());
        std::ranges::move(LibraryFaults(rig::host::TakeCallLog()), std::back_inserter(m_faults));
        world.TheScanner().Load(1);
        Outcome both = world.Scan();
        both.batch.sides.insert(both.batch.sides.begin(), first.batch.sides.begin(), first.batch.sides.end());

        EXPECT_EQ(first.error, 0);
        EXPECT_EQ(both.error, 0);
        sides = both.batch.sides;
        if (!finishing) return world.ExpectSheets(both.batch, 1, m_scenario.sheets + 1);
        ASSERT_EQ(sides.size(), m_asScanned.size());
        for (std::size_t i = 0; i < sides.size(); ++i)
            EXPECT_EQ(IsSame(sides[i], m_asScanned[i]), m_scenario.finishing.empty());
    }

    void Try(const Fault& fault) {
        SCOPED_TRACE(fault.description + ": " + fault.target);
        World world(m_scenario, true);
        sim::Scanner& scanner = world.TheScanner();
        fault.inject(scanner);
        rig::host::StartCallLog();
        const Outcome hit = world.Scan();
        EXPECT_TRUE(fault.wasMet(scanner)) << "the batch took another course";
        scanner.ClearFaults();
        rig::host::ClearFailures();

        // A page that could not be cropped or turned comes as it was scanned.
        ExpectSidesFrom(0, hit.batch, /*orAsScanned=*/true);
        const int arrived = static_cast<int>(hit.batch.sides.size());
        if (hit.error == 0) {
            EXPECT_EQ(arrived, 2 * m_scenario.sheets) << "sides are missing without an error";
            NotePassedOver(fault);
        }
        EXPECT_LE(hit.error, 0);
        // Only a scanner that has been reset is out of step. Not every scanner refuses the wrong side.
        for (const sim::Exchange& command : scanner.Log()) {
            EXPECT_TRUE(fault.kind == kAttention || !command.sense.SameCode(sim::sense::kSequenceError))
                << "out of turn: " << sim::TraceLine(command);
        }

        // The next batch takes up the first sheet that has not left the scanner. Only a sheet that a unit
        // attention cut in two may come again.
        const std::size_t left = scanner.Delivered().size();
        const int lastSheetOut = left == 0 ? 0 : scanner.Delivered().back().id.sheet;
        scanner.Load(1);
        const Outcome next = world.Scan();
        EXPECT_EQ(next.error, 0) << "in the next batch";
        const int resumed = static_cast<int>(m_finished.size() - next.batch.sides.size());
        EXPECT_EQ(resumed % 2, 0);
        EXPECT_LE(resumed, 2 * lastSheetOut) << "the next batch leaves sides out";
        EXPECT_GE(resumed, fault.kind == kAttention ? arrived - 1 : arrived) << "sides came twice";
        ExpectSidesFrom(resumed, next.batch, /*orAsScanned=*/false);

        ExpectNoLeak(fault, world);
    }

    void ExpectSidesFrom(std::size_t index, const Batch& batch, bool orAsScanned) {
        for (const ScannedSide& side : batch.sides) {
            ASSERT_LT(index, m_finished.size());
            EXPECT_TRUE(IsSame(side, m_finished[index]) || (orAsScanned && IsSame(side, m_asScanned[index])))
                << "side " << index + 1 << " is damaged, or another one";
            ++index;
        }
    }

    // What the host itself refused to take back stays, and nothing else.
    static void ExpectNoLeak(const Fault& fault, World& world) {
        const rig::host::Outstanding refused{.images = fault.target == "DSKF_Release()",
                                             .workImages = fault.target == "PXLImageClose()",
                                             .copySettings = fault.target == "PXLSettingsClose()"};
        EXPECT_TRUE(rig::host::CountOutstanding() == refused) << "something leaked";
        if (refused != rig::host::Outstanding{}) world.AllowLeaks();
    }

    void NotePassedOver(const Fault& fault) {
        const auto* row = std::ranges::find_if(kPassedOver, [&](const PassedOver& known) {
            return m_scenario.Is(known.traits) && (known.kinds & fault.kind) &&
                   fault.target.starts_with(HexOf(known.target));
        });
        ASSERT_NE(row, std::end(kPassedOver)) << "the host was not told";
        m_rowsMet.insert(row);
    }

    const Scenario& m_scenario = GetParam();
    std::vector<ScannedSide> m_asScanned;
    std::vector<ScannedSide> m_finished;
    std::vector<Fault> m_faults;
    std::set<const PassedOver*> m_rowsMet;
};

TEST_P(FaultSweep, NoSideIsLostDoubledOrDamagedWithoutAnError) {
    Rehearse(false, m_asScanned);
    Rehearse(true, m_finished);
    ASSERT_FALSE(HasFailure());

    for (const Fault& fault : m_faults) Try(fault);
    for (const PassedOver& row : kPassedOver) {
        EXPECT_EQ(m_rowsMet.contains(&row), m_scenario.Is(row.traits)) << row.target << ": " << row.reason;
    }
    std::printf("%s: %d fault points tried\n", m_scenario.name, static_cast<int>(m_faults.size()));
}

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.model; }

INSTANTIATE_TEST_SUITE_P(Sources, FaultSweep, testing::ValuesIn(kScenarios),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zyv
