#include "platform/os/port_device.h"

#include "platform/os/win32/handle.h"

namespace zyv::os {
namespace {

class DeviceFile : public PortDevice {
public:
    explicit DeviceFile(Handle file) : m_file(std::move(file)) {}

    bool Control(std::uint32_t code, const void* input, std::uint32_t inputSize, void* output,
                 std::uint32_t outputSize) override {
        DWORD returned = 0;
        return DeviceIoControl(m_file.get(), code, const_cast<void*>(input), inputSize, output, outputSize,
                               &returned, nullptr) != FALSE;
    }

private:
    Handle m_file;
};

}  // namespace

std::unique_ptr<PortDevice> PortDevices::Open(const char* name) {
    const HANDLE file =
        CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<DeviceFile>(Handle(file));
}

}  // namespace zyv::os
