// Commands over the SCSI pass-through port driver.
#pragma once

#include <memory>
#include <optional>

#include "drivers/transport/scsi_command.h"
#include "platform/os/port_device.h"

namespace zyv {

class PortTransport {
public:
    // Null when the driver is not installed.
    static std::unique_ptr<PortTransport> Open();
    explicit PortTransport(std::unique_ptr<os::PortDevice> port) : m_port(std::move(port)) {}

    std::optional<int> AdapterCount();
    // A failure leaves what the device had to say in `sense`.
    bool Execute(const ScsiAddress& address, ConstBytes cdb, const DataPhase& data, SenseData& sense);

private:
    std::unique_ptr<os::PortDevice> m_port;
};

}  // namespace zyv
