// Devices that are opened by name and driven with control codes, such as the SCSI port driver.
#pragma once

#include <cstdint>
#include <memory>

namespace zyv::os {

// An open device; destroying it closes the handle.
class PortDevice {
public:
    virtual ~PortDevice() = default;

    // Input and output may be the same block. False when the driver refuses the request.
    virtual bool Control(std::uint32_t code, const void* input, std::uint32_t inputSize, void* output,
                         std::uint32_t outputSize) = 0;
};

// The system's devices, and the base of any replacement.
class PortDevices {
public:
    virtual ~PortDevices() = default;

    // For reading and writing. Null when there is no such device.
    virtual std::unique_ptr<PortDevice> Open(const char* name);
};

PortDevices& ThePortDevices();
// Null puts the system's devices back. The caller keeps the replacement alive.
void ReplacePortDevices(PortDevices* devices);

}  // namespace zyv::os
