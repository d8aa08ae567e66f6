/*
 * Loads the bridge DLL from the product's Bin folder and stores its handle and five entry points
 * in the record. Failure is silent, so initialisation goes on without it.
 */
#include "entry/usb_bridge.h"

#include <utility>

#include "platform/host/config.h"
#include "platform/os/library.h"
#include "platform/status.h"

namespace zyv {

void LoadUsbBridge(QMDSpec& record) {
    // Without a folder the path would start at the root of the current drive, where anyone can plant a file.
    const std::string folder = host::ConfigPath::Product().Text("Path");
    const std::string path = folder + "\\Bin\\ZYVzefUSB.DLL";
    // An equal size is refused too, since the terminating null needs a byte; a shortened path
    // would name another file.
    if (folder.empty() || path.size() >= sizeof record.szUsbBridgePath) return;

    CopyText(record.szUsbBridgePath, path);
    void* bridge = nullptr;
    if (MQL_LoadLibrary(record.szUsbBridgePath, &bridge) != status::kOk || !bridge) return;

    // Stored before the lookups, so FreeUsbBridge can close the library whatever they find.
    record.hUsbBridge = bridge;
    os::FindFunction(bridge, "ZYVUSB_GetNumUnits", record.pfnUsbGetNumUnits);
    os::FindFunction(bridge, "ZYVUSB_OpenDevice", record.pfnUsbOpenDevice);
    os::FindFunction(bridge, "ZYVUSB_CloseDevice", record.pfnUsbCloseDevice);
    os::FindFunction(bridge, "ZYVUSB_GetLastSenseInfo", record.pfnUsbGetLastSenseInfo);
    os::FindFunction(bridge, "ZYVUSB_DoSCSICommand", record.pfnUsbDoSCSICommand);
}

void FreeUsbBridge(QMDSpec& record) {
    // The handle is nulled as it is taken, so a second call does nothing.
    if (record.hUsbBridge) os::CloseLibrary(std::exchange(record.hUsbBridge, nullptr));
}

}  // namespace zyv
