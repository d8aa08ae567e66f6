#include "platform/os/port_device.h"

#include "platform/os/replaceable.h"

namespace zyv::os {
namespace {

Replaceable<PortDevices> g_devices;

}  // namespace

PortDevices& ThePortDevices() { return g_devices.Get(); }

void ReplacePortDevices(PortDevices* devices) { g_devices.Replace(devices); }

}  // namespace zyv::os
