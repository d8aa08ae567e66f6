/*
 * Hands out one shared Alerts object, which ReplaceAlerts can exchange for another.
 */
#include "platform/os/alerts.h"

#include "platform/os/replaceable.h"

namespace zyv::os {
namespace {

Replaceable<Alerts> g_alerts;

}  // namespace

Alerts& TheAlerts() { return g_alerts.Get(); }

void ReplaceAlerts(Alerts* alerts) { g_alerts.Replace(alerts); }

}  // namespace zyv::os
