// Every place where a scanner can sit, and the way to the one that is selected. The bridge's units are
// numbered first, then the SCSI host adapters, which the port driver or else ASPI reaches.
#pragma once

#include <memory>

#include "drivers/transport/scsi_command.h"

namespace zyv {

class AspiTransport;
class BridgeTransport;
class PortTransport;
struct QMDSpec;

class ScsiBus {
public:
    explicit ScsiBus(QMDSpec& record);
    ~ScsiBus();

    bool HasPortDriver() const { return m_port != nullptr; }
    bool HasAspi() const { return m_aspi != nullptr; }

    int GetAdapterCount();
    int GetUsbUnitCount();  // asks anew each time
    bool IsUsbBridge() const { return m_nUsbUnitCount > 0 && m_nUsbUnit >= 0; }

    // `index` goes by the counts last asked. One beyond them leaves the selection as it was.
    bool SelectUnit(std::uint8_t target, int index, bool& isScsi, std::uint8_t logicalUnit);
    void CloseUsbUnits();

    bool AspiSetTimeout(std::uint32_t value);
    bool RescanBus(std::uint8_t adapter);

    // A failure replaces the kept sense; a good command leaves it alone.
    bool Execute(ConstBytes cdb, const DataPhase& data);
    const SenseData& Sense() const { return m_sense; }

private:
    static constexpr ScsiAddress kNoDevice{9, 8, 0};

    bool Send(ConstBytes cdb, const DataPhase& data, SenseData& sense);

    std::unique_ptr<BridgeTransport> m_bridge;
    std::unique_ptr<PortTransport> m_port;
    std::unique_ptr<AspiTransport> m_aspi;
    ScsiAddress m_address = kNoDevice;
    int m_nAdapterCount = -1;  // -1 until known
    int m_nUsbUnitCount = -1;
    int m_nUsbUnit = -1;  // -1 unless a bridge unit is selected
    SenseData m_sense;
};

}  // namespace zyv
