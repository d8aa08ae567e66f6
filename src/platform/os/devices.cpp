// The replaceable services that stand between the module and the scanner.
#include "platform/os/named_lock.h"
#include "platform/os/port_device.h"
#include "platform/os/replaceable.h"
#include "platform/os/still_image.h"

namespace zyv::os {
namespace {

Replaceable<PortDevices> g_portDevices;
Replaceable<NamedLocks> g_namedLocks;
Replaceable<StillImageService> g_stillImageService;

}  // namespace

PortDevices& ThePortDevices() { return g_portDevices.Get(); }
void ReplacePortDevices(PortDevices* devices) { g_portDevices.Replace(devices); }

NamedLocks& TheNamedLocks() { return g_namedLocks.Get(); }
void ReplaceNamedLocks(NamedLocks* locks) { g_namedLocks.Replace(locks); }

StillImageService& TheStillImageService() { return g_stillImageService.Get(); }
void ReplaceStillImageService(StillImageService* service) { g_stillImageService.Replace(service); }

}  // namespace zyv::os
