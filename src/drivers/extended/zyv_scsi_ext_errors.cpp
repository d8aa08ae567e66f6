// ZyvSCSIExt: from a scanner's sense to a host code. The tables hold what differs from the Fujitsu ones.
#include "drivers/extended/zyv_scsi_ext.h"
#include "framework/cleanup/source_rex_qmd.h"

namespace zyv {
namespace {

using namespace error_index;

constexpr SenseRow kSenses[] = {
    {0x02, 0x04, 0x00, kScannerBusy, "Scanner Busy"},
    {0x03, 0xD0, 0x0A, kNoInk, "No Ink"},
    {0x03, 0xD0, 0x0B, kImageCountTooLow, "Image Count Too Low"},
    {0x03, 0xD0, 0x0C, kImageCountTooHigh, "Image Count Too High"},
    {0x03, 0xD0, 0x0D, kStapleDetected, "Staple Detected"},
    {0x03, 0xD0, 0x0E, kDustDetected, "Dust Detected"},
    {0x03, 0xD0, 0x0F, kSkewedTooFar, "Document Skewed Too Far"},
    {0x03, 0xD0, 0x10, kWaitForOperator, "Wait for operator (panel key"},
    {0x03, 0xD0, 0x11, kPausedByUser, "Scanner Paused By User"},
    {0x03, 0xD0, 0x12, kImageBufferUnderrun, "Image Buffer Underrun"},
    {0x03, 0xD0, 0x13, kOutputFormatError, "Output Format Error"},
    {0x04, 0xD0, 0x0E, kHardwareFailure, "Hardware Error: CPU"},
    {0x04, 0xD0, 0x0F, kHardwareFailure, "Hardware Error: RAM"},
    {0x04, 0xD0, 0x10, kHardwareFailure, "Hardware Error: ROM"},
    {0x04, 0xD0, 0x11, kHardwareFailure, "Hardware Failure"},
    {0x04, 0xD0, 0x12, kMisfeed, "Scanner Misfeed Error"},
    {0x04, 0xD0, 0x13, kManualOverfeed, "Manual Overfeed Error"},
    {0x04, 0xD0, 0x16, kVideoFailure, "Hardware Error: Video"},
    {0x05, 0xD0, 0x06, kPageTooWide, "Page Too Wide"},
    {0x05, 0xD0, 0x07, kIllegalQualifier, "Illegal Data Qualifier"},
    {0x03, 0x80, 0x01, kPaperJam, "Paper jam"},
    {0x04, 0x80, 0x02, kHeaterFailure, "Blown fuse: Heater"},
    {0x04, 0x80, 0x03, kLampFailure, "Blown fuse: Lamp"},
    {0x04, 0x80, 0x04, kAdfFuse, "Blown fuse: ADF"},
    {0x04, 0x80, 0x11, kEndorserFailure, "Blown Fuse: Endorser "},
};

constexpr ErrorRow kHostCodes[] = {
    {kNotReady, status::kOffLine},
    {kAdfFailure, status::kAdfFailure},
    {kPrintAreaCheck, status::kUnmappedDeviceError},
    {kStopKey, status::kScannerStopped},
    {kFeederFailure, status::kPaperJam},
    {kOpticsFailure, status::kOpticsFailure},
    {kEndorserFailure, status::kComponentFailure},
    {kCommandTimeout, status::kCommandTimeout},
    {kEndOfJob, status::kScannerStopped},
    {kPaperTooThick, status::kPaperTooThick},
    {kMotorFailure, status::kComponentFailure},
    {kMechanicalFailure, status::kMechanicalFailure},
    {kScannerTimeout, status::kTimeout},
    {kFeederTimeout, status::kFeederTimeout},
    {kPageSensorError, status::kPageSensorError},
    {kScanAborted, status::kScanAborted},
    {kNoInk, status::kNoInk},
    {kImageCountTooLow, status::kImageCountTooLow},
    {kImageCountTooHigh, status::kImageCountTooHigh},
    {kStapleDetected, status::kStapleDetected},
    {kDustDetected, status::kDustDetected},
    {kSkewedTooFar, status::kSkewedTooFar},
    {kWaitForOperator, status::kWaitingForOperator},
    {kPausedByUser, status::kPausedByUser},
    {kMisfeed, status::kMisfeed},
    {kManualOverfeed, status::kManualOverfeed},
    {kPageTooWide, status::kPageTooWide},
    {kImageBufferUnderrun, status::kImageBufferUnderrun},
    {kScannerBusy, status::kScannerBusy},
    {kOutputFormatError, status::kOutputFormatError},
    {kHardwareFailure, status::kMechanicalFailure},
    {kVideoFailure, status::kOpticsFailure},
    {kIllegalQualifier, status::kInvalidCommand},
    {kInterfaceBoardError, status::kInterfaceBoardError},
};

// By the value of "Zyvscsi.Multifeed.Action" that the scan started with.
constexpr ErrorRow kMultifeedActions[] = {
    {1, status::kMultifeedStopped}, {4, status::kMultifeedContinued}, {5, status::kMultifeedStopped}};

// The conditions that some scanners, or some scans, report otherwise than the tables do.
std::optional<int> SpecialHostCode(const QMDSpec& record, std::uint32_t index) {
    const std::uint32_t family = record.dwScannerFamily;
    if (index == kMultifeed) return FindHostCode(kMultifeedActions, record.dwMultifeedAction);
    if (index == kFeederFailure && record.bExtendedModel) return status::kMechanicalFailure;
    if (!IsKodakOrBbh(family)) return {};

    if (index == kInternalTargetError) return status::kInternalScannerError;
    if (index == kScannerTimeout) return status::kScannerTimeout;
    if (index == kEndOfJob && family == scanner_family::kKodakOther) return status::kCancelled;
    if (index == kFeederTimeout && IsKodak9000OrBbh(family)) {
        return record.wScanPaperSource & paper_source::kAssistedManualFeed ? status::kManualFeedTimeout
                                                                           : status::kAdfTimeout;
    }
    return {};
}

}  // namespace

template <class T>
SenseRow ZyvSCSIExt<T>::LookupSense(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq) {
    return FindSense(kSenses, key, asc, ascq).value_or(LookupFujitsuSense(key, asc, ascq));
}

template <class T>
int ZyvSCSIExt<T>::MapErrorIndex(std::uint32_t index) {
    if (const std::optional<int> special = SpecialHostCode(*m_lpQMDSpec, index)) return *special;
    return FindHostCode(kHostCodes, index).value_or(MapFujitsuError(index));
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
