// A ZyvSCSIExt driver in front of a simulated scanner of the extended command set.
#pragma once

#include "drivers/extended/zyv_scsi_ext.h"
#include "scanner/features.h"
#include "support/driver_fixture.h"

namespace zyv {

using PlainExtended = ZyvSCSIExt<SourceQMD>;
using CleanupExtended = ZyvSCSIExt<SourceREXQMD>;

inline const sim::Model& Bbh() { return sim::ModelNamed("BBH 9"); }
inline const sim::Model& Kodak() { return sim::ModelNamed("Kodak i5200V"); }
inline const sim::Model& Canon() { return sim::ModelNamed("Canon DR-X10C ZEF"); }
inline const sim::Model& ExtendedFujitsu() { return sim::ModelNamed("FUJITSU E-Fi-5950"); }

class ExtendedDriverFixture : public DriverFixture {
protected:
    // Opens the scanner, and forgets the commands and pauses that this took.
    template <class Driver = CleanupExtended>
    Driver& OpenScanner(const sim::Model& model, int sheets = 3) {
        Attach(model).Load(sheets);
        Driver& driver = Bind<Driver>();
        TakeCommands();
        TakePauses();
        return driver;
    }

    int StartBatch(const BatchSettings& settings = {}) {
        Configure(settings);
        BeginBatch();
        return Start();
    }

    int ScannerStatus() { return static_cast<int>(Field(37)); }
    std::vector<std::string> TakeRecords(std::uint8_t qualifier) {
        return TakeCommands(sim::CdbStartsWith({0x2A, 0, 0xAE, 0, 0, qualifier}));
    }
    static void AwaitParkedThread() { ASSERT_TRUE(ThePageRing().WaitUntilParked(std::chrono::seconds(20))); }
};

}  // namespace zyv
