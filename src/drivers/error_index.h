// Error indices: the drivers' numbers for the conditions that a scanner reports. The sense tables give
// them, and MapErrorIndex turns them into host codes.
#pragma once

#include <cstdint>

namespace zyv::error_index {

// The named values run from 0 to 127, so bit 7 stays free for kShortRead, which can be put on top
// of an index without changing it. A new index has to stay below 0x80 as well. The numbers 15, 22
// to 26, 35 and 67 to 126 have no name here.
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kNotReady = 1;
constexpr std::uint32_t kPaperJam = 2;
constexpr std::uint32_t kCoverOpen = 3;
constexpr std::uint32_t kNoPaper = 4;
constexpr std::uint32_t kJobSeparator = 5;
constexpr std::uint32_t kAdfFailure = 6;
constexpr std::uint32_t kPrintHeadCheck = 7;
constexpr std::uint32_t kPrintAreaCheck = 8;
constexpr std::uint32_t kStopKey = 9;
constexpr std::uint32_t kFeederFailure = 10;
constexpr std::uint32_t kOpticsFailure = 11;
constexpr std::uint32_t kMultifeed = 12;
constexpr std::uint32_t kBusy = 13;
constexpr std::uint32_t kInternalTargetError = 14;
constexpr std::uint32_t kHeaterFailure = 16;
constexpr std::uint32_t kLampFailure = 17;
constexpr std::uint32_t kAdfFuse = 18;
constexpr std::uint32_t kEndorserError = 19;
constexpr std::uint32_t kEndorserFailure = 20;
constexpr std::uint32_t kCommandTimeout = 21;
constexpr std::uint32_t kInvalidCommand = 27;
constexpr std::uint32_t kInvalidCdbField = 28;
constexpr std::uint32_t kUnsupportedUnit = 29;
constexpr std::uint32_t kInvalidParameter = 30;
constexpr std::uint32_t kCommandSequenceError = 31;
constexpr std::uint32_t kWrongWindowCombination = 32;
constexpr std::uint32_t kUnitAttention = 33;
constexpr std::uint32_t kMessageError = 34;
constexpr std::uint32_t kParityError = 36;
constexpr std::uint32_t kImageTransferError = 37;
constexpr std::uint32_t kEndOfJob = 38;
constexpr std::uint32_t kPaperTooThick = 39;
constexpr std::uint32_t kPaperTooLong = 40;
constexpr std::uint32_t kImageBufferOverrun = 41;
constexpr std::uint32_t kMotorFailure = 42;
constexpr std::uint32_t kMechanicalFailure = 43;
constexpr std::uint32_t kScannerTimeout = 44;
constexpr std::uint32_t kFeederTimeout = 45;
constexpr std::uint32_t kPageSensorError = 46;
constexpr std::uint32_t kScanAborted = 47;
constexpr std::uint32_t kNoInk = 48;
constexpr std::uint32_t kImageCountTooLow = 49;
constexpr std::uint32_t kImageCountTooHigh = 50;
constexpr std::uint32_t kStapleDetected = 51;
constexpr std::uint32_t kDustDetected = 52;
constexpr std::uint32_t kSkewedTooFar = 53;
constexpr std::uint32_t kWaitForOperator = 54;
constexpr std::uint32_t kPausedByUser = 55;
constexpr std::uint32_t kMisfeed = 56;
constexpr std::uint32_t kManualOverfeed = 57;
constexpr std::uint32_t kPageTooWide = 58;
constexpr std::uint32_t kImageBufferUnderrun = 59;
// A number of its own beside kBusy, 13: a test for one does not catch the other.
constexpr std::uint32_t kScannerBusy = 60;
constexpr std::uint32_t kOutputFormatError = 61;
constexpr std::uint32_t kHardwareFailure = 62;
constexpr std::uint32_t kVideoFailure = 63;
constexpr std::uint32_t kIllegalQualifier = 64;
constexpr std::uint32_t kScannerNotFound = 65;
constexpr std::uint32_t kInterfaceBoardError = 66;
// The highest index that fits below kShortRead, with all seven bits set: 127 + 0x80 is 0xFF, and
// ConditionOf gives 127 back.
constexpr std::uint32_t kUnknownSense = 127;

// Added to the index of a READ that ended short.
constexpr std::uint32_t kShortRead = 0x80;

// Clears bit 7 and leaves the other bits alone: 0x84 gives 4, kNoPaper, and 0x80 gives 0, kNone.
// Compare through this where a READ may have ended short, since 0x84 itself is not equal to
// kNoPaper. The mark may go on only once: added twice to 4 it makes 0x104, which this does not
// bring back to 4.
constexpr std::uint32_t ConditionOf(std::uint32_t index) { return index & ~kShortRead; }

}  // namespace zyv::error_index
