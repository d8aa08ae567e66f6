// Loads the maker's USB bridge library from the host's install folder, and keeps it in the record.
#pragma once

#include "framework/record.h"

namespace zyv {

// Without the library the record's entry points stay null and only SCSI scanners are found.
void LoadUsbBridge(QMDSpec& record);
void FreeUsbBridge(QMDSpec& record);

}  // namespace zyv
