// The Still Image service, which polls the system's scanners for events until it is told not to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/os/clock.h"

namespace zyv::os {

struct StillImageDevice {
    std::wstring internalName;
    bool isScanner = false;
    std::string vendor;
    std::string description;
};

// A connection to the service. Destroying it unlocks the devices that it locked.
class StillImageSession {
public:
    virtual ~StillImageSession() = default;

    virtual std::vector<StillImageDevice> ListDevices() = 0;
    virtual void LockDevice(const std::wstring& internalName, Milliseconds limit) = 0;
    virtual bool EnableNotifications(const std::wstring& internalName, bool enable) = 0;
};

// The system's service, and the base of any replacement.
class StillImageService {
public:
    virtual ~StillImageService() = default;

    // Null when the service is missing or refuses.
    virtual std::unique_ptr<StillImageSession> Connect();
};

StillImageService& TheStillImageService();
// Null puts the system's service back. The caller keeps the replacement alive.
void ReplaceStillImageService(StillImageService* service);

}  // namespace zyv::os
