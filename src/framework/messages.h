// The module's one export, and the numbers of the messages, sub-codes and fields that come through it.
#pragma once

#include <cstdint>

#include "platform/abi.h"
#include "platform/status.h"

// Exported as _QMD_ProcessProc. The module also sends messages to itself through it.
extern "C" int ZYV_STDCALL QMD_ProcessProc(void* record, std::uint32_t message, std::uint32_t subCode,
                                           std::uint32_t arg, void* param, std::uint32_t paramSize);

namespace zyv {

namespace message {
constexpr std::uint32_t kSelectSource = 0x0402;
constexpr std::uint32_t kGetRecordSize = 0x1001;
constexpr std::uint32_t kInitialize = 0x1002;
constexpr std::uint32_t kTerminate = 0x1003;
constexpr std::uint32_t kShowDialog = 0x100A;
constexpr std::uint32_t kGetField = 0x100B;  // the sub-code is the field id
constexpr std::uint32_t kSetField = 0x100C;
constexpr std::uint32_t kSourceCommand = 0x1020;
}  // namespace message

// The sub-codes of message::kSourceCommand.
namespace command {
constexpr std::uint32_t kAcquirePage = 1;
constexpr std::uint32_t kEndFeed = 2;
constexpr std::uint32_t kReloadModuleInfo = 3;
constexpr std::uint32_t kCheckReady = 5;
constexpr std::uint32_t kRequestStop = 6;
constexpr std::uint32_t kBatchStart = 11;
constexpr std::uint32_t kBatchEnd = 12;
constexpr std::uint32_t kStart = 13;
constexpr std::uint32_t kCommand14 = 14;
constexpr std::uint32_t kOpen = 51;
constexpr std::uint32_t kClose = 52;
constexpr std::uint32_t kPrepareAcquisition = 53;
constexpr std::uint32_t kReopen = 56;
constexpr std::uint32_t kSaveSettings = 57;
constexpr std::uint32_t kLoadSettings = 58;
constexpr std::uint32_t kCommand59 = 59;
constexpr std::uint32_t kCommand62 = 62;
constexpr std::uint32_t kCommand63 = 63;
constexpr std::uint32_t kCommand64 = 64;
constexpr std::uint32_t kCommand65 = 65;
constexpr std::uint32_t kSourceSelected = 1027;
}  // namespace command

namespace field {
// Fields of the module table.
constexpr std::uint32_t kScanDuplex = 1;
constexpr std::uint32_t kScanDpi = 2;
constexpr std::uint32_t kPaperSize = 3;
constexpr std::uint32_t kPaperSource = 4;
constexpr std::uint32_t kPaperDest = 5;
constexpr std::uint32_t kOrientation = 6;
constexpr std::uint32_t kDensity = 7;
constexpr std::uint32_t kContrast = 8;
constexpr std::uint32_t kScanTimeout = 9;
constexpr std::uint32_t kPreScan = 10;
constexpr std::uint32_t kDriverName = 11;
constexpr std::uint32_t kScanBatch = 12;
constexpr std::uint32_t kBitsPerSample = 13;
constexpr std::uint32_t kSamplesPerPixel = 14;
constexpr std::uint32_t kSampleColor = 15;
constexpr std::uint32_t kCompression = 16;
constexpr std::uint32_t kScanStop = 17;
constexpr std::uint32_t kSpecialHandle = 18;
constexpr std::uint32_t kMake = 19;
constexpr std::uint32_t kModel = 20;
constexpr std::uint32_t kInvertColor = 21;
constexpr std::uint32_t kConfigString = 23;
constexpr std::uint32_t kPaperWidth = 24;
constexpr std::uint32_t kPaperHeight = 25;
constexpr std::uint32_t kDeviceDescription = 26;
constexpr std::uint32_t kDpiColor = 33;
constexpr std::uint32_t kDpiBitonal = 34;
constexpr std::uint32_t kColorMode = 35;
constexpr std::uint32_t kPlatenLength = 86;
constexpr std::uint32_t kFlushCount = 88;
constexpr std::uint32_t kRescanIndex = 89;
constexpr std::uint32_t kSparrowEnable = 0x0801;
constexpr std::uint32_t kModuleFileName = 0x8001;
constexpr std::uint32_t kDescription = 0x8003;
constexpr std::uint32_t kVersion = 0x8004;
constexpr std::uint32_t kVersionText = 0x8005;
constexpr std::uint32_t kSerialNumber = 0x8006;
constexpr std::uint32_t kModuleType = 0x8007;
constexpr std::uint32_t kMaxSettings = 0x8008;
constexpr std::uint32_t kHelpFile = 0x8009;
constexpr std::uint32_t kActiveDialog = 0x800A;
constexpr std::uint32_t kImage = 0x800B;
constexpr std::uint32_t kModuleInstance = 0x800C;
constexpr std::uint32_t kTable = 0x800D;
constexpr std::uint32_t kExecuteTime = 0x800E;
constexpr std::uint32_t kModuleCategory = 0x8037;
constexpr std::uint32_t kGlobalBag = 0x8038;

// Answered by the sources themselves.
constexpr std::uint32_t kScannerStatus = 37;
constexpr std::uint32_t kRewindEndorser = 66;
constexpr std::uint32_t kReprocess = 72;
constexpr std::uint32_t kOrientationModule = 77;
constexpr std::uint32_t kPackedFront = 209;
constexpr std::uint32_t kPackedBack = 210;
// In pairs: the host reads the choices, then writes one of them.
constexpr std::uint32_t kMultifeedChoices = 211;
constexpr std::uint32_t kMultifeedDetection = 212;
constexpr std::uint32_t kSpeedChoices = 213;
constexpr std::uint32_t kSpeed = 214;
constexpr std::uint32_t kChoices215 = 215;
constexpr std::uint32_t kOption216 = 216;
constexpr std::uint32_t kChoices217 = 217;
constexpr std::uint32_t kOption218 = 218;
constexpr std::uint32_t kDropoutChoices = 219;
constexpr std::uint32_t kDropoutColor = 220;
constexpr std::uint32_t kCheckEndorserText = 2407;
}  // namespace field

// The values of field::kActiveDialog.
namespace dialog {
constexpr std::uint32_t kStandard = 2;
constexpr std::uint32_t kAbout = 3;
constexpr std::uint32_t kAdvancedProperties = 5;
}  // namespace dialog

// The arguments of one call, as a handler gets them.
struct HostCall {
    std::uint32_t message = 0;
    std::uint32_t subCode = 0;
    std::uint32_t arg = 0;
    void* param = nullptr;
    std::uint32_t paramSize = 0;

    // A field write carries its number in `param` itself.
    std::uint32_t Value() const {
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(param));
    }
    // A field read that the source answers itself addresses a 32-bit result: -24 without it, -27 when the
    // host's block is smaller.
    int CheckWordResult() const {
        if (!param) return status::kInvalidArgument;
        return paramSize < sizeof(std::uint32_t) ? status::kBufferTooSmall : status::kOk;
    }
};

constexpr HostCall SourceCommand(std::uint32_t subCode) { return {message::kSourceCommand, subCode}; }

}  // namespace zyv
