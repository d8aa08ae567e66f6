#include "entry/driver_factory.h"

#include <new>

#include "drivers/fujitsu/fujitsu499x.h"
#include "framework/cleanup/source_rex_qmd.h"

namespace zyv {
namespace {

// TODO: the extended driver, which also knows the other makes, is to be the generic source.
struct GenericSource : Fujitsu499x<SourceREXQMD> {
    using Fujitsu499x::Fujitsu499x;
    int DefineModuleTable() override { return Fujitsu::DefineModuleTable(); }
};

template <class Driver>
std::unique_ptr<SourceQMD> Create(QMDSpec* record) {
    try {
        return std::make_unique<Driver>(record);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<SourceQMD> CreateDriver(DriverKind kind, QMDSpec* record) {
    switch (kind) {
        case DriverKind::FujitsuPlain: return Create<Fujitsu499x<SourceQMD>>(record);
        // TODO: the board adapter goes around this driver.
        case DriverKind::FujitsuCleanup: return Create<Fujitsu499x<SourceREXQMD>>(record);
        // TODO: the extended driver.
        case DriverKind::ExtendedPlain:
        case DriverKind::ExtendedCleanup: break;
    }
    return nullptr;
}

std::unique_ptr<SourceQMD> CreateGenericSource(QMDSpec* record) { return Create<GenericSource>(record); }

}  // namespace zyv
