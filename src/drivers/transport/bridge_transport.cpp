#include "drivers/transport/bridge_transport.h"

#include <algorithm>
#include <utility>

namespace zyv {
namespace {

constexpr std::uint32_t kToHost = 1;
constexpr std::uint32_t kToDevice = 2;  // also without data
constexpr std::uint32_t kSenseLength = 19;

}  // namespace

int BridgeTransport::UnitCount() const {
    return m_record.pfnUsbGetNumUnits ? std::clamp(m_record.pfnUsbGetNumUnits(), 0, kMaxUsbUnits) : 0;
}

UsbUnitHandle BridgeTransport::Open(int unit) {
    UsbUnitHandle& handle = m_record.hUsbUnits[unit];
    if (!handle && m_record.pfnUsbOpenDevice) handle = m_record.pfnUsbOpenDevice(unit);
    return handle;
}

void BridgeTransport::Close(int unit) {
    const UsbUnitHandle handle = std::exchange(m_record.hUsbUnits[unit], nullptr);
    if (handle && m_record.pfnUsbCloseDevice) m_record.pfnUsbCloseDevice(handle);
}

bool BridgeTransport::Execute(int unit, ConstBytes cdb, const DataPhase& data, SenseData& sense) {
    if (!m_record.pfnUsbDoSCSICommand) return false;
    // Closing the source closes the unit, and a second open does not search again.
    const UsbUnitHandle handle = Open(unit);
    if (!handle) return false;

    if (m_record.pfnUsbDoSCSICommand(handle, cdb.data(), static_cast<std::uint32_t>(cdb.size()), data.buffer,
                                     data.length, data.direction == Direction::In ? kToHost : kToDevice)) {
        return true;
    }
    if (m_record.pfnUsbGetLastSenseInfo)
        m_record.pfnUsbGetLastSenseInfo(handle, sense.bytes.data(), kSenseLength);
    return false;
}

}  // namespace zyv
