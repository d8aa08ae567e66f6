/*
 * Switches off the still image service's notifications for the matching scanners, and on again at
 * the end. FindStiDevice keeps the session and the two texts in globals, and ReleaseSti uses the
 * same texts to find the devices again before it closes the session.
 */
#include "drivers/still_image_handoff.h"

#include <utility>

#include "platform/os/still_image.h"
#include "platform/text.h"

namespace zyv {
namespace {

constexpr std::size_t kProductLength = 16;
constexpr os::Milliseconds kLockLimit{100};

// Owned, but by a plain pointer: the service must not be called while the module is being unloaded.
os::StillImageSession* g_session = nullptr;
std::string g_vendor;
std::string g_product;

std::vector<os::StillImageDevice> MatchingScanners(os::StillImageSession& session) {
    std::vector<os::StillImageDevice> devices = session.ListDevices();
    std::erase_if(devices, [](const os::StillImageDevice& device) {
        return !device.isScanner || !StartsWithNoCase(g_vendor, device.vendor) ||
               !StartsWithNoCase(g_product, device.description);
    });
    return devices;
}

}  // namespace

bool FindStiDevice(ConstBytes vendorOnward, ConstBytes product) {
    g_vendor = TextOf(vendorOnward);
    g_product = TextOf(product).substr(0, kProductLength);
    // With a session open, a further call only replaces the texts and answers true.
    if (g_session) return true;

    g_session = os::TheStillImageService().Connect().release();
    if (!g_session) return false;

    bool taken = false;
    for (const os::StillImageDevice& device : MatchingScanners(*g_session)) {
        g_session->LockDevice(device.internalName, kLockLimit);
        // The |= still makes the call for each device after one has succeeded.
        taken |= g_session->EnableNotifications(device.internalName, false);
    }
    return taken;
}

void ReleaseSti() {
    // Clearing the global first makes a second call do nothing; the session itself lives until the
    // notifications are back on.
    const std::unique_ptr<os::StillImageSession> session(std::exchange(g_session, nullptr));
    if (!session) return;
    for (const os::StillImageDevice& device : MatchingScanners(*session)) {
        session->EnableNotifications(device.internalName, true);
    }
}

}  // namespace zyv
