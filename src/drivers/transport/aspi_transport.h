// Commands over the ASPI for Win32 library.
#pragma once

#include <memory>

#include "drivers/transport/scsi_command.h"
#include "platform/abi.h"
#include "platform/os/event.h"
#include "platform/os/library.h"

namespace zyv {

class AspiTransport {
public:
    using GetSupportInfo = std::uint32_t ZYV_CDECL();
    using SendCommand = std::uint32_t ZYV_CDECL(void* request);

    // Null when the library is missing or lacks an entry point.
    static std::unique_ptr<AspiTransport> Open();
    AspiTransport(os::Library library, GetSupportInfo* getSupportInfo, SendCommand* sendCommand);
    ~AspiTransport();

    int AdapterCount();
    bool SetTimeout(const ScsiAddress& address, std::uint32_t value);
    bool RescanBus(std::uint8_t adapter);

    // A failure leaves what the device had to say in `sense`.
    bool Execute(const ScsiAddress& address, ConstBytes cdb, const DataPhase& data, SenseData& sense);

private:
    // One try; answers the request's status.
    std::uint8_t Send(const ScsiAddress& address, ConstBytes cdb, const DataPhase& data, SenseData& sense);

    // Not on the stack, and freed after the library: that may still write to it once it has signalled.
    struct RequestBlock;
    std::unique_ptr<RequestBlock> m_Srb;
    os::Library m_library;
    GetSupportInfo* m_pfnGetASPI32SupportInfo;
    SendCommand* m_pfnSendASPI32Command;
    os::Event m_completed;
};

}  // namespace zyv
