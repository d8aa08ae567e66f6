/*
 * Joins a simulated scanner, the module's record and the host's side of a batch into one fixture.
 * A test attaches a scanner, opens a driver through the catalogue and runs a batch. The session
 * calls back for each side received, and the callback copies it into m_batch, which EndBatch hands
 * over. The expectations then compare those copies with what the scanner says it delivered, so the
 * scanner must still be attached at that point.
 */
#include "support/driver_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "entry/source_catalog.h"
#include "scanner/fronts/port_driver.h"

namespace zyv {
namespace {

// A catalogue entry for one driver that already exists. CreateScanObject gives the driver away, so
// a second call would return null.
class PreparedDescriptor : public SourceQMD {
public:
    PreparedDescriptor(QMDSpec* record, std::unique_ptr<SourceQMD> driver, int family)
        : SourceQMD(record), m_driver(std::move(driver)), m_family(family) {}

    std::unique_ptr<SourceQMD> CreateScanObject() override { return std::move(m_driver); }
    int GetDriverFamily() override { return m_family; }

private:
    std::unique_ptr<SourceQMD> m_driver;
    int m_family;
};

ScannedSide ReadSide(std::uint32_t image, rig::host::Bag page) {
    rig::host::Pixels pixels = rig::host::ImagePixels(image);
    const sim::ColorMode mode = pixels.bitsPerSample == 1     ? sim::ColorMode::Bitonal
                                : pixels.samplesPerPixel == 1 ? sim::ColorMode::Gray
                                                              : sim::ColorMode::Color;
    // The initialisers run from left to right, so LineBytes is read before the pixel bytes are
    // moved out. An image without a resolution gets 0.
    return {.picture = {static_cast<int>(pixels.width), static_cast<int>(pixels.height), mode,
                        pixels.LineBytes(), std::move(pixels.bytes)},
            .jpeg = rig::host::IsJpeg(image) ? rig::host::ImageData(image) : sim::Bytes{},
            .dpi = rig::host::ImageProperty(image, rig::host::property::kHorizontalDpi).value_or(0),
            .page = page};
}

std::string NameOf(sim::SideId id) {
    return (id.side == sim::Side::Front ? "the front of sheet " : "the back of sheet ") +
           std::to_string(id.sheet);
}

std::string Describe(const sim::Picture& picture) {
    const auto identity = sim::Identify(picture);
    return std::to_string(picture.width) + " by " + std::to_string(picture.length) + " pixels in " +
           std::to_string(picture.pixels.size()) + " bytes of " +
           (identity ? NameOf(identity->id) : "no page");
}

// JPEG data must match byte for byte and a raw picture pixel for pixel. A page that the module
// decoded itself is checked only by its identity and turns, because JPEG does not keep exact
// pixels. EXPECT_TRUE keeps a failure to the short text of Describe instead of printing whole
// images.
void ExpectSide(const ScannedSide& side, sim::SideId id, const sim::PageFormat& format) {
    if (!side.jpeg.empty()) {
        EXPECT_TRUE(side.jpeg == sim::ExpectedJpeg(id, format)) << "got " << Describe(side.picture);
    } else if (format.jpeg) {
        EXPECT_EQ(sim::Identify(side.picture), (sim::Identity{id, format.turns})) << "decoded by the module";
    } else {
        EXPECT_TRUE(side.picture == sim::ExpectedPicture(id, format)) << "got " << Describe(side.picture);
    }
    EXPECT_EQ(side.dpi, format.dpi);
}

}  // namespace

// The callback writes to m_batch, which is declared before m_session and so outlives it. The path
// is set in the body, after the base constructor has reset the host's configuration.
DriverFixture::DriverFixture()
    : m_session({QMD_ProcessProc, &m_record}, m_host, [this](const rig::ReceivedSide& side) {
          m_batch.sides.push_back(ReadSide(side.image, side.page));
      }) {
    rig::host::SetConfig(rig::host::kProductKey, "Path", ZYV_PROGRAM_FOLDER);
}

// Usually a second run, after the test framework's own call: m_scanners is then empty and the
// record is no longer marked as initialised, so nothing is terminated or checked twice.
DriverFixture::~DriverFixture() { DriverFixture::TearDown(); }

void DriverFixture::TearDown() {
    for (const auto& scanner : m_scanners) scanner->Release();
    // Terminating the record can still reach the scanners, so they are destroyed only at the end,
    // and violations are read afterwards to include those of the termination.
    HostFixture::TearDown();
    for (const auto& scanner : m_scanners) {
        if (m_violationsAllowed) break;
        EXPECT_THAT(scanner->Violations(), testing::IsEmpty());
    }
    m_scanners.clear();
}

sim::Scanner& DriverFixture::Attach(const sim::Model& model, sim::Transport transport, sim::Address address) {
    // One port driver serves all port scanners and is made before the first of them.
    if (transport == sim::Transport::Port && !m_portDriver)
        m_portDriver = std::make_unique<sim::PortDriver>();
    m_scanners.push_back(std::make_unique<sim::Scanner>(model, transport, address));
    TheScanner().LimitImage(96, 64);
    return TheScanner();
}

// The source must be chosen before the record is initialised. A failure throws, so no test goes on
// with a record that is not ready.
void DriverFixture::PrepareRecord(SourceKind source) {
    m_session.ChooseSource(source);
    if (Initialize() != 0) throw std::runtime_error("the record cannot be initialised");
}

int DriverFixture::Open(SourceKind source) {
    PrepareRecord(source);
    return m_session.Open();
}

void DriverFixture::OpenWith(std::unique_ptr<SourceQMD> driver, int family) {
    // The order character puts the entry before those of the module.
    const SourceKey key = "1 " + driver->GetName();
    // The driver is about to be moved away, so its address is kept to recognise it. Status 0 alone
    // would not show that the catalogue opened this driver and not another entry.
    const BaseQMD* const expected = driver.get();
    g_sourceCatalog[key] = new PreparedDescriptor(&m_record, std::move(driver), family);

    const int result = m_session.Open();
    if (result != 0 || m_record.lpBaseQmd != expected) {
        throw std::runtime_error("opening \"" + key + "\" answered " + std::to_string(result));
    }
}

// The batch is ended even when Start fails, and the status that stopped it stays in the result.
Batch DriverFixture::ScanBatch(const BatchSettings& settings) {
    Configure(settings);
    BeginBatch();
    if (Start() == 0) ScanRemainingSides();
    return EndBatch();
}

void DriverFixture::Configure(const BatchSettings& settings) { EXPECT_EQ(m_session.Configure(settings), 0); }

void DriverFixture::BeginBatch() {
    m_batch = {};
    EXPECT_EQ(m_session.BeginBatch(), 0);
}

int DriverFixture::Start() { return m_batch.status = m_session.Start(); }

int DriverFixture::NextSide() { return m_batch.status = m_session.NextSide(); }

int DriverFixture::ScanRemainingSides() {
    // A driver that never reports an end becomes a test failure here, not a hang.
    constexpr int kEndless = 10000;
    for (int side = 0; side < kEndless; ++side) {
        if (const int result = NextSide()) return result;
    }
    ADD_FAILURE() << "the batch does not end";
    return 0;
}

Batch DriverFixture::EndBatch() {
    EXPECT_EQ(m_session.EndBatch(), 0);
    return std::exchange(m_batch, {});
}

void DriverFixture::ExpectSides(const Batch& batch, const std::vector<sim::SideId>& expected) {
    EXPECT_EQ(batch.sides.size(), expected.size()) << "the batch ended with " << batch.status;
    const std::vector<sim::DeliveredSide> delivered = TheScanner().Delivered();
    // A wrong count has already been reported, so the comparison stops at the shorter list and
    // still shows which sides differ.
    for (std::size_t i = 0; i < std::min(batch.sides.size(), expected.size()); ++i) {
        SCOPED_TRACE("side " + std::to_string(i + 1) + " is to be " + NameOf(expected[i]));
        // The search runs from the newest delivery backwards, so a side delivered more than once
        // is judged by its last format.
        const auto last =
            std::ranges::find(delivered.rbegin(), delivered.rend(), expected[i], &sim::DeliveredSide::id);
        ASSERT_TRUE(last != delivered.rend()) << "the scanner never delivered it";
        ExpectSide(batch.sides[i], expected[i], last->format);
    }
}

// Fronts come before backs: sheets 1 to 2 in duplex give front 1, back 1, front 2, back 2. Duplex
// and mode come from the session's present settings, so configuring again before this call changes
// what is expected.
void DriverFixture::ExpectSheets(const Batch& batch, int firstSheet, int lastSheet) {
    std::vector<sim::SideId> expected;
    for (int sheet = firstSheet; sheet <= lastSheet; ++sheet) {
        expected.push_back({sheet, sim::Side::Front});
        if (m_session.Settings().duplex) expected.push_back({sheet, sim::Side::Back});
    }
    ExpectSides(batch, expected);
    for (const ScannedSide& side : batch.sides) EXPECT_EQ(side.picture.mode, m_session.Settings().mode);
}

std::vector<std::string> DriverFixture::TakeCommands(const sim::Matcher& matcher) {
    std::vector<std::string> lines;
    for (const sim::Exchange& logged : TheScanner().Log(matcher)) {
        lines.push_back(Wire(sim::Hex(logged.cdb), sim::Hex(logged.out)));
    }
    // Clears the whole log, including commands that the matcher left out, so a later call cannot
    // find those.
    TheScanner().ClearLog();
    return lines;
}

std::vector<int> DriverFixture::TakePauses() {
    std::vector<int> pauses;
    for (const auto pause : m_clock.TakePauses()) pauses.push_back(static_cast<int>(pause.count()));
    return pauses;
}

std::string HexOf(std::string_view spaced) {
    std::string hex(spaced);
    std::erase(hex, ' ');
    return hex;
}

// The blank between the two parts is the only one left: "12 00" with "01 02" gives "1200 0102",
// and without data there is no trailing blank.
std::string Wire(std::string_view cdb, std::string_view dataOut) {
    return dataOut.empty() ? HexOf(cdb) : HexOf(cdb) + " " + HexOf(dataOut);
}

}  // namespace zyv
