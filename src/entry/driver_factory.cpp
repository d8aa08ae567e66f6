#include "entry/driver_factory.h"

#include "platform/status.h"

namespace zyv {

// TODO: create the real drivers.
std::unique_ptr<SourceQMD> CreateDriver(DriverKind, QMDSpec*) { return nullptr; }

std::unique_ptr<SourceQMD> CreateGenericSource(QMDSpec* record) {
    return std::make_unique<SourceQMD>(record);
}

int DetectScanner(BaseQMD&, std::string&) { return status::kModuleNotFound; }

}  // namespace zyv
