// A Fujitsu499x driver in front of a simulated fi-series scanner.
#pragma once

#include "drivers/fujitsu/fujitsu499x.h"
#include "support/driver_fixture.h"

namespace zyv {

using PlainFujitsu = Fujitsu499x<SourceQMD>;
using CleanupFujitsu = Fujitsu499x<SourceREXQMD>;

// The driver's side of a board that has answered, without the adapter's commands.
template <class T>
class FujitsuWithBoard : public Fujitsu499x<T> {
public:
    using Fujitsu499x<T>::Fujitsu499x;

    std::uint32_t GetBoardOptions() override { return 1; }
    int EjectPaper(std::uint32_t) override {
        this->m_nEjectState = EjectState::RunningOut;
        return 0;
    }
};

class FujitsuFixture : public DriverFixture {
protected:
    // Opens the scanner, and forgets the commands and pauses that this took.
    template <class Driver = PlainFujitsu>
    Driver& OpenScanner(const sim::Model& model = sim::ModelNamed("FUJITSU fi-5650C"), int sheets = 3) {
        Attach(model).Load(sheets);
        Driver& driver = Bind<Driver>();
        TakeCommands();
        TakePauses();
        return driver;
    }

    int ScannerStatus() { return static_cast<int>(Field(37)); }
};

}  // namespace zyv
