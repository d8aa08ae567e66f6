// The definitions of the image-cleanup source's tables. Each is built once and shared by all sources.
#pragma once

#include "framework/cleanup/setting_table.h"

namespace zyv {

const SettingTable& CapabilityDefinitions();
const SettingTable& ScanSettingDefinitions();
const SettingTable& ResultDefinitions();
const SettingTable& FullCleanupDefinitions();
const SettingTable& BasicCleanupDefinitions();  // of cleanup tables A and B

}  // namespace zyv
