#include "session/status_text.h"

#include <algorithm>

#include "platform/status.h"

namespace rig {
namespace {

using namespace zyv::status;

struct StatusRow {
    int status;
    const char* words;
};

constexpr StatusRow kStatuses[] = {
    {kOk, "success"},
    {kFailed, "failure"},
    {kNotHandled, "not handled"},
    {kOutOfMemory, "out of memory"},
    {kInvalidHandle, "invalid handle"},
    {kInvalidArgument, "invalid argument"},
    {kNotAccepted, "not accepted"},
    {kBufferTooSmall, "buffer too small"},
    {kNotSupported, "not supported"},
    {kLockFailed, "scanner in use by another program"},
    {kCancelled, "cancelled"},
    {kSettingNotApplied, "setting not applied"},
    {kNullPointer, "null pointer"},
    {kFieldAccessRefused, "field access refused"},
    {kInvalidEndorserText, "invalid endorser text"},
    {kTableAccessRefused, "table access refused"},
    {kVersionUnreadable, "version unreadable"},
    {kDetectionFailed, "no scanner found"},
    {kSourceNotFound, "no source for this scanner"},
    {kNotAvailableNow, "not available now"},
    {kVersionValueMissing, "version value missing"},
    {kParameterMissing, "parameter missing"},
    {kNoVersionBlock, "no version block"},
    {kWrongParameterSize, "wrong parameter size"},
    {kModuleNotFound, "no way to reach a scanner"},
    {kScanResultLost, "scan result lost"},
    {kTimeout, "time-out"},
    {kPageSizeUnknown, "page size unknown"},
    {kResolutionNotSupported, "resolution not supported"},
    {kColourModeChanged, "colour mode changed"},
    {kDuplexChanged, "duplex changed"},
    {kScanAreaTooWide, "scan area too wide"},
    {kNoPage, "no page"},
    {kInvalidImageFormat, "invalid image format"},
    {kNoWindowForm, "no window form"},
    {kDuplexNeedsFeeder, "duplex needs feeder"},
    {kLongDocumentNeedsBatch, "long document needs batch"},
    {kPageAfterFailedStart, "page after failed start"},
    {kEmptyImage, "empty image"},
    {kInvalidCommand, "invalid command"},
    {kUnitAttention, "unit attention"},
    {kNotReady, "scanner not ready"},
    {kNoPaper, "feeder empty"},
    {kPaperJam, "paper jam"},
    {kScannerStopped, "scanner stopped"},
    {kCapabilitiesUnreadable, "capabilities unreadable"},
    {kImageBufferUnderrun, "image buffer underrun"},
    {kScannerBusy, "scanner busy"},
    {kImageTransferError, "image transfer error"},
    {kScanAborted, "scan aborted"},
    {kNoPaperAtStart, "feeder empty at the start"},
    {kCommandSequenceError, "command sequence error"},
    {kComponentFailure, "component failure"},
    {kOpticsFailure, "optics failure"},
    {kMechanicalFailure, "mechanical failure"},
    {kCoverOpen, "cover open"},
    {kEndorserError, "endorser error"},
    {kScsiError, "SCSI error"},
    {kOutputFormatError, "output format error"},
    {kAdfFailure, "feeder failure"},
    {kOffLine, "scanner off line"},
    {kJobSeparator, "job separator"},
    {kImageBufferOverrun, "image buffer overrun"},
    {kMultifeed, "multifeed"},
    {kFeederTimeout, "feeder time-out"},
    {kPageSensorError, "page sensor error"},
    {kInterfaceBoardError, "interface board error"},
    {kImageCountTooLow, "image count too low"},
    {kImageCountTooHigh, "image count too high"},
    {kStapleDetected, "staple detected"},
    {kDustDetected, "dust detected"},
    {kSkewedTooFar, "skewed too far"},
    {kWaitingForOperator, "waiting for operator"},
    {kNoInk, "no ink"},
    {kPausedByUser, "paused by user"},
    {kManualOverfeed, "manual overfeed"},
    {kAdfTimeout, "ADF time-out"},
    {kInternalScannerError, "internal scanner error"},
    {kManualFeedTimeout, "manual feed time-out"},
    {kMisfeed, "misfeed"},
    {kScannerTimeout, "scanner time-out"},
    {kMultifeedPending, "multifeed pending"},
    {kMultifeedTrapped, "multifeed trapped"},
    {kMultifeedStopped, "multifeed stopped"},
    {kMultifeedContinued, "multifeed continued"},
    {kPaperTooLong, "paper too long"},
    {kPageTooWide, "page too wide"},
    {kPaperTooThick, "paper too thick"},
    {kCommandTimeout, "command time-out"},
    {kUnmappedDeviceError, "unmapped device error"},
    {kBoardFailure, "board failure"},
    {kBoardStatusD1, "board status D1h"},
    {kBoardStatusD2, "board status D2h"},
    {kBoardStatusD3, "board status D3h"},
    {kBoardStatusD4, "board status D4h"},
    {kBoardStatusD5, "board status D5h"},
};

}  // namespace

std::string StatusText(int status) {
    const auto* row = std::ranges::find(kStatuses, status, &StatusRow::status);
    const std::string words = row == std::end(kStatuses) ? "unknown status" : row->words;
    return words + " (" + std::to_string(status) + ")";
}

}  // namespace rig
