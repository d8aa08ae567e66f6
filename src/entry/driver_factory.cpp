#include "entry/driver_factory.h"

namespace zyv {

// TODO: create the real drivers.
std::unique_ptr<SourceQMD> CreateDriver(DriverKind, QMDSpec*) { return nullptr; }

std::unique_ptr<SourceQMD> CreateGenericSource(QMDSpec* record) {
    return std::make_unique<SourceQMD>(record);
}

}  // namespace zyv
