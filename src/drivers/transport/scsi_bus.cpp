#include "drivers/transport/scsi_bus.h"

#include <algorithm>

#include "drivers/transport/aspi_transport.h"
#include "drivers/transport/bridge_transport.h"
#include "drivers/transport/port_transport.h"

namespace zyv {
namespace {

constexpr ScsiAddress kBridgeAddress{0xFF, 0, 0};

}  // namespace

ScsiBus::ScsiBus(QMDSpec& record)
    : m_bridge(std::make_unique<BridgeTransport>(record)),
      m_port(PortTransport::Open()),
      m_aspi(m_port ? nullptr : AspiTransport::Open()) {}

ScsiBus::~ScsiBus() = default;

int ScsiBus::GetAdapterCount() {
    if (m_nAdapterCount < 0) {
        if (m_aspi) m_nAdapterCount = m_aspi->AdapterCount();
        if (m_port) m_nAdapterCount = m_port->AdapterCount().value_or(-1);
    }
    return std::max(m_nAdapterCount, 0);
}

int ScsiBus::GetUsbUnitCount() { return m_nUsbUnitCount = m_bridge->UnitCount(); }

bool ScsiBus::SelectUnit(std::uint8_t target, int index, bool& isScsi, std::uint8_t logicalUnit) {
    isScsi = false;
    if (index < 0) return false;

    if (index < m_nUsbUnitCount) {
        if (m_nUsbUnit >= 0 && m_nUsbUnit != index) m_bridge->Close(m_nUsbUnit);
        m_address = kBridgeAddress;
        m_nUsbUnit = index;
        m_bridge->Open(index);
        return true;
    }

    const int adapter = index - std::max(m_nUsbUnitCount, 0);
    if (adapter >= m_nAdapterCount) return false;
    isScsi = true;
    m_nUsbUnit = -1;
    m_address = {static_cast<std::uint8_t>(adapter), target, logicalUnit};
    return true;
}

void ScsiBus::CloseUsbUnits() {
    for (int unit = m_nUsbUnitCount - 1; unit >= 0; --unit) m_bridge->Close(unit);
}

bool ScsiBus::AspiSetTimeout(std::uint32_t value) { return m_aspi && m_aspi->SetTimeout(m_address, value); }

bool ScsiBus::RescanBus(std::uint8_t adapter) {
    return IsUsbBridge() || (m_aspi && m_aspi->RescanBus(adapter));
}

bool ScsiBus::Execute(ConstBytes cdb, const DataPhase& data) {
    SenseData sense;
    if (Send(cdb, data, sense)) return true;
    // Empty sense would read as the normal end of a side, and a cut page would pass for a whole one.
    m_sense = sense.IsEmpty() ? SenseData::CommandTimeout() : sense;
    return false;
}

bool ScsiBus::Send(ConstBytes cdb, const DataPhase& data, SenseData& sense) {
    if (cdb.size() > kMaxCdbLength) return false;
    if (IsUsbBridge()) return m_bridge->Execute(m_nUsbUnit, cdb, data, sense);
    if (m_aspi) return m_aspi->Execute(m_address, cdb, data, sense);
    return m_port && m_port->Execute(m_address, cdb, data, sense);
}

}  // namespace zyv
