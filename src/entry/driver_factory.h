// Creates the driver objects, so that the rest of the entry needs no driver header.
#pragma once

#include <memory>

#include "framework/source_qmd.h"

namespace zyv {

// The command set, and whether the board adapter and the image-cleanup source are around it.
enum class DriverKind { FujitsuPlain, FujitsuCleanup, ExtendedPlain, ExtendedCleanup };

// Both answer null when there is no memory for the object.
std::unique_ptr<SourceQMD> CreateDriver(DriverKind kind, QMDSpec* record);
// A driver that can talk to any of the scanners well enough to identify it.
std::unique_ptr<SourceQMD> CreateGenericSource(QMDSpec* record);

}  // namespace zyv
