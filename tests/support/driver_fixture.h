// The whole world around a driver: the stand-in host, a simulated scanner, and the host's side of a batch.
//
//     Attach("FUJITSU fi-5650C").Load(3);
//     Bind<Fujitsu499x<SourceQMD>>();
//     const Batch batch = ScanBatch({.duplex = true});
//     EXPECT_EQ(batch.status, -37);
//     ExpectSheets(batch, 1, 3);
//
// At the end it expects that the scanner has refused no command as malformed or out of turn.
#pragma once

#include <memory>
#include <type_traits>

#include "framework/cleanup/source_rex_qmd.h"
#include "scanner/scanner.h"
#include "session/session.h"
#include "support/host_fixture.h"

namespace rig::sim {
class PortDriver;
}

namespace zyv {

namespace sim = rig::sim;

using rig::BatchSettings;
using rig::SourceKind;

// One side as the host got it.
struct ScannedSide {
    sim::Picture picture;  // decoded, when it came as JPEG
    sim::Bytes jpeg;       // empty for a raw side
    std::uint32_t dpi = 0;
    rig::host::Bag page;  // the image-cleanup source's page bag, with the results
};

struct Batch {
    std::vector<ScannedSide> sides;
    int status = 0;  // what ended it: -37 when the feeder ran empty
};

class DriverFixture : public HostFixture {
protected:
    DriverFixture();
    ~DriverFixture() override;
    void TearDown() override;

    // Its images are 96 by 64 pixels at most, unless the test calls LimitImage itself. The scanner
    // attached last is TheScanner.
    sim::Scanner& Attach(const sim::Model& model, sim::Transport transport = sim::Transport::Usb,
                         sim::Address address = {});
    sim::Scanner& Attach(std::string_view model, sim::Transport transport = sim::Transport::Usb,
                         sim::Address address = {}) {
        return Attach(sim::ModelNamed(model), transport, address);
    }
    sim::Scanner& TheScanner() { return *m_scanners.back(); }
    void AllowViolations() { m_violationsAllowed = true; }

    // Initialises the record and lets the catalogue choose and open the driver; answers the open's status.
    [[nodiscard]] int Open(SourceKind source);
    // The same with a driver of any class, for which the catalogue gets an entry. Throws when it fails.
    template <class Driver>
    Driver& Bind() {
        PrepareRecord(std::is_base_of_v<SourceREXQMD, Driver> ? SourceKind::Cleanup : SourceKind::Plain);
        auto owned = std::make_unique<Driver>(&m_record);
        Driver& driver = *owned;
        OpenWith(std::move(owned), driver.m_nFeatureMode);
        return driver;
    }

    // A whole batch: Configure, BeginBatch, Start, every side, EndBatch.
    Batch ScanBatch(const BatchSettings& settings = {});

    // Its steps. Configure writes the fields and the output format, on letter paper from the feeder.
    void Configure(const BatchSettings& settings);
    void BeginBatch();
    // Both add the side that the module delivers, if any, to m_batch; the host's side starts at the front.
    int Start();
    int NextSide();
    int ScanRemainingSides();
    // Ends the feed and the batch, and hands m_batch over.
    Batch EndBatch();

    // Expects exactly these sides, in order, pixel for pixel or as the scanner's JPEG, and in the format
    // that the scanner delivered them in.
    void ExpectSides(const Batch& batch, const std::vector<sim::SideId>& expected);
    // The same for whole sheets, by the settings last configured, whose colour mode they must have.
    void ExpectSheets(const Batch& batch, int firstSheet, int lastSheet);

    // The commands since the last call, each as "CDB" or "CDB DATA-OUT" in hexadecimal.
    std::vector<std::string> TakeCommands(const sim::Matcher& matcher = sim::AnyCommand());
    std::vector<int> TakePauses();  // in milliseconds

    Batch m_batch;  // in progress
    rig::Session m_session;

private:
    void PrepareRecord(SourceKind source);
    void OpenWith(std::unique_ptr<SourceQMD> driver, int family);

    std::unique_ptr<sim::PortDriver> m_portDriver;
    std::vector<std::unique_ptr<sim::Scanner>> m_scanners;
    bool m_violationsAllowed = false;
};

// Drops the blanks of a hexadecimal text, so that expected bytes can be grouped by field.
std::string HexOf(std::string_view spaced);
// A line of TakeCommands.
std::string Wire(std::string_view cdb, std::string_view dataOut = "");

}  // namespace zyv
