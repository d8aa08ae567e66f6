/*
 * Translates a scanner's sense in two steps: the key, asc and ascq bytes select a row with an
 * error index and a text, and that index then selects a host code. The two Find functions search
 * whatever table they are handed and answer an empty optional when no row fits. The two Fujitsu
 * functions run them over the constant tables here and put a fixed fallback in place of the empty
 * answer, so their callers always get a value. Nothing is stored between calls.
 */
#include "drivers/fujitsu/sense_table.h"

#include "drivers/error_index.h"
#include "platform/status.h"

namespace zyv {
namespace {

using namespace error_index;

// A row is identified by all three bytes together, and no combination occurs twice, so the order
// of rows does not affect the result. The same ascq can mean different things under another asc:
// 03/D0/07 is paper too thick, while 03/80/07 is a double feed. Several rows may share one index
// and differ only in text, as 03/D0/01 and 03/80/01 do for a paper jam. A new row needs a
// combination that is not yet listed, or the earlier row hides it.
constexpr SenseRow kSenses[] = {
    {0x00, 0x00, 0x00, kNone, "NO SENSE"},
    {0x02, 0xD0, 0x01, kNotReady, "Scanner Off Line (Not Ready)"},
    {0x03, 0xD0, 0x01, kPaperJam, "Paper Jam"},
    {0x03, 0xD0, 0x02, kCoverOpen, "Cover Open"},
    {0x03, 0xD0, 0x03, kNoPaper, "No Paper"},
    {0x03, 0xD0, 0x04, kMultifeed, "Multi-Feed"},
    {0x03, 0xD0, 0x05, kJobSeparator, "Job Separator"},
    {0x03, 0xD0, 0x06, kEndOfJob, "End of Job"},
    {0x03, 0xD0, 0x07, kPaperTooThick, "Paper Too Thick"},
    {0x03, 0xD0, 0x08, kPaperTooLong, "Paper Too Long"},
    {0x03, 0xD0, 0x09, kImageBufferOverrun, "Image Buffer Overrun"},
    {0x04, 0xD0, 0x01, kAdfFailure, "ADF Failure"},
    {0x04, 0xD0, 0x02, kEndorserError, "Endorser Error"},
    {0x04, 0xD0, 0x03, kHeaterFailure, "Heater Failure"},
    {0x04, 0xD0, 0x04, kLampFailure, "Lamp Failure"},
    {0x04, 0xD0, 0x05, kFeederFailure, "Feeder Failure"},
    {0x04, 0xD0, 0x06, kMotorFailure, "Motor Failure"},
    {0x04, 0xD0, 0x07, kMechanicalFailure, "Mechanical Failure"},
    {0x04, 0xD0, 0x08, kScannerTimeout, "Scanner Timeout"},
    {0x04, 0xD0, 0x09, kFeederTimeout, "Feeder Timeout"},
    {0x04, 0xD0, 0x0A, kPageSensorError, "Page Sensor Error"},
    {0x04, 0xD0, 0x0B, kOpticsFailure, "Optics Failure"},
    {0x04, 0xD0, 0x0C, kEndorserFailure, "Endorser Failure"},
    {0x04, 0xD0, 0x0D, kCommandTimeout, "SCSI Command Timeout"},
    {0x0B, 0xD0, 0x01, kStopKey, "Scanner Stopped"},
    {0x0B, 0xD0, 0x02, kScanAborted, "Scan Aborted"},
    {0x02, 0x00, 0x00, kNotReady, "NOT READY (Initial diagnostics running)"},
    {0x03, 0x80, 0x01, kPaperJam, "jam"},
    {0x03, 0x80, 0x02, kCoverOpen, "ADF cover open"},
    {0x03, 0x80, 0x03, kNoPaper, "Document chute empty of paper"},
    {0x03, 0x80, 0x04, kJobSeparator, "Special-purpose paper detection"},
    {0x03, 0x80, 0x07, kMultifeed, "Double feed error"},
    {0x03, 0x80, 0x08, kAdfFailure, "ADF Setup error"},
    {0x03, 0x80, 0x10, kPrintHeadCheck, "Endorser Print Head Check"},
    {0x03, 0x80, 0x14, kPrintAreaCheck, "Endorser Print Area Check"},
    {0x03, 0x80, 0x20, kStopKey, "Stop Key Pressed by User"},
    {0x04, 0x44, 0x00, kInternalTargetError, "Internal target error"},
    {0x04, 0x47, 0x00, kParityError, "SCSI parity error"},
    {0x04, 0x80, 0x02, kHeaterFailure, "Heater fuse blown"},
    {0x04, 0x80, 0x03, kLampFailure, "Blown lamp fuse"},
    {0x04, 0x80, 0x04, kAdfFuse, "Blown fuse for ADF"},
    {0x04, 0x80, 0x05, kFeederFailure, "Feeding system error"},
    {0x04, 0x80, 0x06, kOpticsFailure, "Optical error"},
    {0x04, 0x80, 0x10, kEndorserError, "Endorser Error"},
    {0x04, 0x80, 0x11, kEndorserFailure, "Endorser Blown Fuse"},
    {0x04, 0x80, 0x80, kCommandTimeout, "SCSI time out"},
    {0x04, 0x80, 0x81, kInterfaceBoardError, "Interface Board Error"},
    {0x05, 0x20, 0x00, kInvalidCommand, "Invalid command"},
    {0x05, 0x24, 0x00, kInvalidCdbField, "Invalid field in CDB"},
    {0x05, 0x25, 0x00, kUnsupportedUnit, "Unsupported logical unit"},
    {0x05, 0x26, 0x00, kInvalidParameter, "Invalid field in the parameter list"},
    {0x05, 0x2C, 0x00, kCommandSequenceError, "Command sequence error"},
    {0x05, 0x2C, 0x02, kWrongWindowCombination, "Wrong window combination"},
    {0x06, 0x00, 0x00, kUnitAttention, "Unit Attention"},
    {0x0B, 0x43, 0x00, kMessageError, "Message error"},
    {0x0B, 0x47, 0x00, kParityError, "SCSI parity error"},
    {0x0B, 0x80, 0x01, kImageTransferError, "Image transfer error"},
};
// Its 0xFF bytes are placeholders and not the sense that was looked up. A caller that wants to
// report the actual bytes has to keep them itself.
constexpr SenseRow kUnlistedSense = {0xFF, 0xFF, 0xFF, kUnknownSense, "Uknown sense code"};

// Many indexes fold into one host code; the heater, lamp and ADF fuse errors all become
// kComponentFailure, for instance. Some indexes that kSenses can yield have no row here, such as
// kPaperTooThick and kMotorFailure, and so end up as kUnmappedDeviceError. Giving one of them a
// code of its own takes only a new row.
constexpr ErrorRow kHostCodes[] = {
    {kNotReady, status::kNotReady},
    {kPaperJam, status::kPaperJam},
    {kCoverOpen, status::kCoverOpen},
    {kNoPaper, status::kNoPaper},
    {kJobSeparator, status::kJobSeparator},
    {kAdfFailure, status::kMechanicalFailure},
    {kPrintHeadCheck, status::kEndorserError},
    {kPrintAreaCheck, status::kEndorserError},
    {kStopKey, status::kCancelled},
    {kMultifeed, status::kMultifeed},
    {kInternalTargetError, status::kScsiError},
    {kHeaterFailure, status::kComponentFailure},
    {kLampFailure, status::kComponentFailure},
    {kAdfFuse, status::kComponentFailure},
    {kEndorserError, status::kEndorserError},
    {kEndorserFailure, status::kEndorserError},
    {kInvalidCommand, status::kInvalidCommand},
    {kInvalidCdbField, status::kInvalidCommand},
    {kUnsupportedUnit, status::kScsiError},
    {kInvalidParameter, status::kInvalidCommand},
    {kCommandSequenceError, status::kCommandSequenceError},
    {kWrongWindowCombination, status::kInvalidCommand},
    {kUnitAttention, status::kUnitAttention},
    {kMessageError, status::kScsiError},
    {kParityError, status::kScsiError},
    {kImageTransferError, status::kImageTransferError},
    {kPaperTooLong, status::kPaperTooLong},
    {kImageBufferOverrun, status::kImageBufferOverrun},
};

}  // namespace

// Searches from the front and returns a copy of the first match, so the result does not depend on
// the table's lifetime, apart from the text it points to.
std::optional<SenseRow> FindSense(std::span<const SenseRow> table, std::uint8_t key, std::uint8_t asc,
                                  std::uint8_t ascq) {
    for (const SenseRow& row : table) {
        if (row.key == key && row.asc == asc && row.ascq == ascq) return row;
    }
    // This is an empty optional and not a zeroed row. The difference matters because 00/00/00 is
    // itself a listed sense, "NO SENSE".
    return {};
}

// Works like FindSense with the index as the sole key: the first match wins, and an empty optional
// tells the caller to try another table.
std::optional<int> FindHostCode(std::span<const ErrorRow> table, std::uint32_t index) {
    for (const ErrorRow& row : table) {
        if (row.index == index) return row.hostCode;
    }
    return {};
}

SenseRow LookupFujitsuSense(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq) {
    // For example, 03/80/07 finds the kMultifeed row with the text "Double feed error", while
    // 03/80/05 matches nothing and yields kUnlistedSense.
    return FindSense(kSenses, key, asc, ascq).value_or(kUnlistedSense);
}

// Expects the index from a SenseRow, not a raw sense byte. The kUnknownSense of an unlisted sense
// has no row either, so it comes out as kUnmappedDeviceError.
int MapFujitsuError(std::uint32_t index) {
    return FindHostCode(kHostCodes, index).value_or(status::kUnmappedDeviceError);
}

}  // namespace zyv
