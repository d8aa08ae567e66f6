#include "entry/driver_factory.h"

#include <new>

#include "board/zyvan_vyb_qza.h"

namespace zyv {
namespace {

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
        case DriverKind::FujitsuCleanup: return Create<FujitsuBoardDriver>(record);
        case DriverKind::ExtendedPlain: return Create<ZyvSCSIExt<SourceQMD>>(record);
        case DriverKind::ExtendedCleanup: return Create<ExtendedBoardDriver>(record);
    }
    return nullptr;
}

std::unique_ptr<SourceQMD> CreateGenericSource(QMDSpec* record) {
    return Create<ZyvSCSIExt<SourceREXQMD>>(record);
}

}  // namespace zyv
