// The status codes that the module answers to the host: 0 is success, an error is negative.
#pragma once

namespace zyv::status {

constexpr int kOk = 0;
// The attribute store's answer for a key that it does not hold. Not an error.
constexpr int kAbsent = 2;

// Calls and settings.
constexpr int kFailed = -1;
constexpr int kNotHandled = -2;
constexpr int kOutOfMemory = -9;
constexpr int kInvalidHandle = -16;
constexpr int kInvalidArgument = -24;
constexpr int kNotAccepted = -25;
constexpr int kBufferTooSmall = -27;
constexpr int kNotSupported = -33;
constexpr int kLockFailed = -48;
constexpr int kCancelled = -52;
constexpr int kSettingNotApplied = -79;
constexpr int kNullPointer = -108;
constexpr int kFieldAccessRefused = -112;
constexpr int kInvalidEndorserText = -125;
constexpr int kTableAccessRefused = -130;
constexpr int kVersionUnreadable = -134;
constexpr int kDetectionFailed = -166;
constexpr int kSourceNotFound = -203;
constexpr int kNotAvailableNow = -207;
constexpr int kVersionValueMissing = -32462;
constexpr int kParameterMissing = -32502;
constexpr int kNoVersionBlock = -32503;
constexpr int kWrongParameterSize = -32506;
constexpr int kModuleNotFound = -32255;

// Scan set-up and the road of a page.
constexpr int kScanResultLost = 1;  // the side itself was read
constexpr int kTimeout = -28;
constexpr int kPageSizeUnknown = -49;
constexpr int kResolutionNotSupported = -67;
constexpr int kColourModeChanged = -73;
constexpr int kDuplexChanged = -82;
constexpr int kScanAreaTooWide = -98;
constexpr int kNoPage = -155;
constexpr int kInvalidImageFormat = -157;
constexpr int kNoWindowForm = -206;
constexpr int kDuplexNeedsFeeder = -233;
constexpr int kLongDocumentNeedsBatch = -365;
constexpr int kPageAfterFailedStart = -368;
constexpr int kEmptyImage = -32491;

// Conditions that the scanner reports.
constexpr int kInvalidCommand = -26;
constexpr int kUnitAttention = -34;
constexpr int kNotReady = -35;
constexpr int kNoPaper = -37;
constexpr int kPaperJam = -38;
constexpr int kScannerStopped = -39;
constexpr int kCapabilitiesUnreadable = -42;
constexpr int kImageBufferUnderrun = -44;
constexpr int kScannerBusy = -46;
constexpr int kImageTransferError = -50;
constexpr int kScanAborted = -53;
constexpr int kNoPaperAtStart = -56;
constexpr int kCommandSequenceError = -110;
constexpr int kComponentFailure = -119;
constexpr int kOpticsFailure = -120;
constexpr int kMechanicalFailure = -121;
constexpr int kCoverOpen = -122;
constexpr int kEndorserError = -124;
constexpr int kScsiError = -133;
constexpr int kOutputFormatError = -139;
constexpr int kAdfFailure = -164;
constexpr int kOffLine = -165;
constexpr int kJobSeparator = -240;
constexpr int kImageBufferOverrun = -277;
constexpr int kMultifeed = -306;
constexpr int kFeederTimeout = -307;
constexpr int kPageSensorError = -308;
constexpr int kInterfaceBoardError = -350;
constexpr int kImageCountTooLow = -351;
constexpr int kImageCountTooHigh = -352;
constexpr int kStapleDetected = -353;
constexpr int kDustDetected = -354;
constexpr int kSkewedTooFar = -355;
constexpr int kWaitingForOperator = -356;
constexpr int kNoInk = -357;
constexpr int kPausedByUser = -358;
constexpr int kManualOverfeed = -359;
constexpr int kAdfTimeout = -360;
constexpr int kInternalScannerError = -361;
constexpr int kManualFeedTimeout = -362;
constexpr int kMisfeed = -363;
constexpr int kScannerTimeout = -364;
constexpr int kMultifeedPending = -366;
constexpr int kMultifeedTrapped = -367;
constexpr int kMultifeedStopped = -371;
constexpr int kMultifeedContinued = -372;
constexpr int kPaperTooLong = -604;
constexpr int kPageTooWide = -606;
constexpr int kImageNotSelected = -609;
constexpr int kPaperTooThick = -615;
constexpr int kCommandTimeout = -628;
constexpr int kUnmappedDeviceError = -31743;

// The board's status codes; what they mean is the board's business.
constexpr int kBoardFailure = -174;
constexpr int kBoardStatusD1 = -254;
constexpr int kBoardStatusD2 = -31481;
constexpr int kBoardStatusD3 = -257;
constexpr int kBoardStatusD4 = -278;
constexpr int kBoardStatusD5 = -190;

}  // namespace zyv::status
