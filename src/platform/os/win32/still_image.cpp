#include "platform/os/still_image.h"

#include <span>

#include "platform/os/library.h"
#include "platform/os/win32/handle.h"

// Needs windows.h before it.
#include <sti.h>

namespace zyv::os {
namespace {

using CreateInstance = HRESULT WINAPI(HINSTANCE program, DWORD version, IStillImageW** service,
                                      IUnknown* outer);

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <class Interface>
using Reference = std::unique_ptr<Interface, Releaser>;

// Empty for a missing text and for one that does not fit.
std::string ToAnsi(const wchar_t* text) {
    char ansi[512] = {};
    if (!text || !WideCharToMultiByte(CP_ACP, 0, text, -1, ansi, sizeof ansi - 1, nullptr, nullptr))
        return {};
    return ansi;
}

class Session : public StillImageSession {
public:
    Session(Library library, Reference<IStillImageW> service)
        : m_library(std::move(library)), m_service(std::move(service)) {}

    ~Session() override {
        for (const auto& device : m_locked) device->UnLockDevice();
    }

    std::vector<StillImageDevice> ListDevices() override {
        DWORD count = 0;
        void* list = nullptr;
        if (FAILED(m_service->GetDeviceList(0, 0, &count, &list)) || !list) return {};
        const LocalMemory owner(list);

        std::vector<StillImageDevice> devices;
        for (const auto& entry : std::span(static_cast<const STI_DEVICE_INFORMATIONW*>(list), count)) {
            devices.push_back({entry.szDeviceInternalName,
                               GET_STIDEVICE_TYPE(entry.DeviceType) == StiDeviceTypeScanner,
                               ToAnsi(entry.pszVendorDescription), ToAnsi(entry.pszDeviceDescription)});
        }
        return devices;
    }

    void LockDevice(const std::wstring& internalName, Milliseconds limit) override {
        std::wstring name = internalName;
        IStiDevice* device = nullptr;
        if (FAILED(m_service->CreateDevice(name.data(), STI_DEVICE_CREATE_BOTH, &device, nullptr)) || !device)
            return;
        m_locked.emplace_back(device)->LockDevice(static_cast<DWORD>(limit.count()));
    }

    bool EnableNotifications(const std::wstring& internalName, bool enable) override {
        return SUCCEEDED(m_service->EnableHwNotifications(internalName.c_str(), enable));
    }

private:
    // In this order, so that the library goes last.
    Library m_library;
    Reference<IStillImageW> m_service;
    std::vector<Reference<IStiDevice>> m_locked;
};

}  // namespace

std::unique_ptr<StillImageSession> StillImageService::Connect() {
    Library library(OpenLibrary("STI"));
    CreateInstance* createInstance = nullptr;
    if (library) FindFunction(library.get(), "StiCreateInstance", createInstance);

    IStillImageW* service = nullptr;
    if (!createInstance ||
        FAILED(createInstance(GetModuleHandleA(nullptr), STI_VERSION_REAL, &service, nullptr)) || !service) {
        return nullptr;
    }
    return std::make_unique<Session>(std::move(library), Reference<IStillImageW>(service));
}

}  // namespace zyv::os
