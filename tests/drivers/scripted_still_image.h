// A Still Image service with a fixed list of devices, which records what the driver asks of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/os/still_image.h"

namespace zyv {

// Installs itself as the Still Image service when built and takes itself out when destroyed. Each
// session gets its own copy of the device list but writes into the log of the service, so the
// calls of successive sessions stand in one list in order, and the service has to outlive its
// sessions.
struct ScriptedStillImage : os::StillImageService {
    ScriptedStillImage() { os::ReplaceStillImageService(this); }
    ~ScriptedStillImage() override { os::ReplaceStillImageService(nullptr); }

    struct Session : os::StillImageSession {
        Session(std::vector<os::StillImageDevice> devices, std::vector<std::wstring>& calls)
            : devices(std::move(devices)), calls(calls) {}
        // Puts the end of a session into the log, which shows whether a lock or a notification
        // change came before it.
        ~Session() override { calls.push_back(L"end"); }

        std::vector<os::StillImageDevice> ListDevices() override { return devices; }
        void LockDevice(const std::wstring& name, os::Milliseconds limit) override {
            calls.push_back(L"lock " + name + L" " + std::to_wstring(limit.count()));
        }
        bool EnableNotifications(const std::wstring& name, bool enable) override {
            calls.push_back((enable ? L"enable " : L"disable ") + name);
            return true;
        }

        std::vector<os::StillImageDevice> devices;
        std::vector<std::wstring>& calls;
    };

    std::unique_ptr<os::StillImageSession> Connect() override {
        // An unavailable service answers with a null session and logs nothing.
        return available ? std::make_unique<Session>(devices, calls) : nullptr;
    }

    std::vector<os::StillImageDevice> devices;
    bool available = true;
    std::vector<std::wstring> calls;
};

}  // namespace zyv
