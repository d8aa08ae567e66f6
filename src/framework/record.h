// QMDSpec: the instance record that the host allocates and passes with every message. The host reaches
// its fields by offset, so the 32-bit layout is fixed; record_layout.cpp pins it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/abi.h"
#include "platform/host/bag.h"
#include "platform/host/module_table.h"
#include "platform/text.h"

namespace zyv {

class BaseQMD;
class SourceQMD;

constexpr std::uint32_t kRecordSignature = 0x53543542;

// A record word that one thread writes while the other may read it.
class SharedWord {
public:
    SharedWord() = default;
    SharedWord(const SharedWord&) = delete;

    operator std::uint32_t() const { return std::atomic_ref(m_value).load(std::memory_order_relaxed); }
    SharedWord& operator=(std::uint32_t value) {
        std::atomic_ref(m_value).store(value, std::memory_order_relaxed);
        return *this;
    }
    SharedWord& operator=(const SharedWord& other) { return *this = static_cast<std::uint32_t>(other); }

private:
    mutable std::uint32_t m_value;
};

// The entry points of the USB bridge library.
using UsbUnitHandle = void*;
using UsbGetNumUnits = int ZYV_CDECL();
using UsbOpenDevice = UsbUnitHandle ZYV_CDECL(int unit);
using UsbCloseDevice = int ZYV_CDECL(UsbUnitHandle unit);
using UsbGetLastSenseInfo = int ZYV_CDECL(UsbUnitHandle unit, std::uint8_t* sense, std::uint32_t length);
using UsbDoSCSICommand = int ZYV_CDECL(UsbUnitHandle unit, const std::uint8_t* cdb, std::uint32_t cdbLength,
                                       void* buffer, std::uint32_t length, std::uint32_t direction);
constexpr int kMaxUsbUnits = 20;

// For each scan field, the values that the scanner offers.
struct CapabilityCopies {
    std::uint32_t dwScanDPI;
    std::uint32_t dwfScanDPIBitonal;
    std::uint32_t dwfScanDPIColor;
    std::uint32_t dwfScanColorMode;
    std::uint32_t dwScanPaperSize;
    std::uint16_t wScanPaperSource;
    std::uint16_t wScanPaperDest;
    std::uint16_t wScanOrientation;
    std::uint16_t wScanDensity;
    std::uint16_t wScanContrast;
    std::uint32_t bScanDuplex;
    std::uint32_t dwDriverWord;
    std::uint32_t dwBitsPerSample;
    std::uint32_t dwSamplesPerPixel;
    std::uint32_t bSampleColor;
    std::uint16_t wScanCompression;
    std::uint32_t bSparrowEnable;
    std::uint32_t bInvertColor;
};

struct QMDSpec {
    std::uint32_t dwSignature;
    host::TableHandle hTable;
    std::uint32_t uMaxSettings;
    BaseQMD* lpBaseQmd;  // the bound source
    host::BagHandle hGlobalBag;
    std::uint32_t dwBoardOptions;  // non-zero once the board has answered
    std::uint32_t bScanTop;        // the image-cleanup engine drives this source
    std::uint32_t dwVersion;
    std::uint32_t uActiveDialog;
    std::uint32_t dwQMDType;
    std::uint32_t dwfQMDTypeCategory;
    char szDescription[80];
    char szVersion[80];
    char szSerialNumber[11];
    char szHelpFile[256];
    char szMakeDesc[80];
    char szModelDesc[80];
    host::ImageHandle hID;  // the page in hand, until a bag or the host takes it
    std::uint32_t dwExecuteTime;
    std::uint32_t dwSpecialHandle;
    std::uint8_t reserved644[20];
    char szDriverName[256];
    std::uint8_t reserved920[4];
    std::uint32_t bDeviceOpened;
    SharedWord bPageDelivered;
    std::uint32_t bBatchBoundary;
    std::uint8_t reserved936[8];
    SharedWord bNoRescan;  // a page was asked for that was no rescan
    std::uint8_t reserved948[32];
    std::uint32_t uScanTimeout;
    std::uint32_t dwScanBitsPerSample;  // Scan: asked of the scanner
    std::uint32_t dwScanSamplesPerPixel;
    std::uint32_t dwOutBitsPerSample;  // Out: of the side delivered
    std::uint32_t dwOutSamplesPerPixel;
    std::uint32_t dwReadBitsPerSample;  // Read: of the side last prefetched
    std::uint32_t dwReadSamplesPerPixel;
    std::uint32_t dwModeBitsPerSample;  // Mode: last chosen by the host or the negotiation
    std::uint32_t dwModeSamplesPerPixel;
    std::uint32_t bScanBatch;
    std::uint32_t bBitonalMode;
    SharedWord bRescan;
    std::uint32_t bStartSeen;
    std::uint32_t bResumeScan;  // the next page continues a start that waited for the operator
    std::uint32_t bSubCode65Flag;
    std::uint32_t bBatchActive;
    std::uint32_t dwBatchPageState;
    void* dwHostField77;  // the record of the host's auto-orientation module
    std::uint32_t dwAutoOrientDpiBitonal;
    std::uint32_t dwAutoOrientDpiGray;
    std::uint32_t dwAutoOrientDpiColor;
    std::uint32_t bHwOrientation;
    std::uint32_t bHwOrientationOn;
    std::uint32_t dwLegacyAutoOrient;  // bit 0 grey, bit 1 colour
    std::uint32_t dwFlushCount;
    std::uint32_t dwRescanIndex;
    SharedWord bStartInProgress;    // a start is being handled
    std::uint32_t bStartRequested;  // a start came, and no page request since
    std::uint32_t bStartSucceeded;
    std::uint32_t bLastStartOk;
    std::uint32_t dwVuroRequestedMode;
    std::uint32_t dwVuroMode;  // a vuro_mode
    std::uint32_t dwMinVuroBuffers;
    std::uint32_t bMultiCorePreferred;
    std::uint32_t bCropDeskewPreferred;
    std::uint32_t bMultiCore;
    std::uint32_t dwCommandScratch;
    std::uint32_t bHostSmoothing;
    std::uint32_t bVuroBuffersAvailable;
    std::uint32_t dwScanDPI;  // a dpi_flag
    std::uint32_t dwScanDpiUsed;
    std::uint32_t dwfScanDPIBitonal;
    std::uint32_t dwfScanDPIColor;
    std::uint32_t dwfScanColorMode;
    std::uint32_t dwScanPaperSize;
    std::uint16_t wScanPaperSource;
    std::uint16_t wScanPaperDest;
    std::uint16_t wScanOrientation;
    std::uint16_t wScanDensity;
    std::uint16_t wScanContrast;
    std::uint32_t bScanDuplex;
    std::uint32_t dwBitsPerSample;    // a format_flag
    std::uint32_t dwSamplesPerPixel;  // a format_flag
    std::uint32_t bSampleColor;
    std::uint32_t bSparrowEnable;
    std::uint32_t bInvertColor;
    std::uint32_t dwControlByte;
    SharedWord bReprocessRequest;
    SharedWord bMultibitOutput;
    CapabilityCopies caps;
    std::uint32_t bExtendedModel;  // the product text carries the "E-" prefix
    std::uint8_t reserved1276[28];
    std::uint32_t bReprocessCapable;
    std::uint32_t bReprocessMode;
    SharedWord bMultibitForBitonal;
    SharedWord bMultibitForBitonal2;
    SharedWord bUmbraScanning;
    std::uint32_t bUmbraPrepared;
    SharedWord bRapidaPresent;
    std::uint8_t reserved1332[4];
    std::uint32_t bPrefetchCapable;
    std::uint32_t bPrefetchActive;  // the sides of this batch come through the page ring
    std::uint32_t bVuroDecided;
    SharedWord bBlankPageDeletion;
    SharedWord bBlankPageDetectOnly;
    SharedWord bDetectOrientation;
    SharedWord bFillHoles;
    std::uint8_t reserved1364[4];
    std::uint32_t uPreScan;
    std::uint32_t dwOutputColorFormat;
    std::uint32_t dwScanningColorMode;
    std::uint32_t dwSavedJpegEnable;
    std::uint32_t dwSavedJpegYuv;
    std::uint8_t reserved1388[24];
    std::uint32_t dwScanPaperWidth;
    std::uint32_t dwScanPaperHeight;
    std::uint32_t dwPlatenLength;
    std::uint32_t dwMaxPaperLength;   // 1/1200 inch
    std::uint32_t dwBatchDriverWord;  // cleared at batch end
    std::uint32_t dwMultifeedResolveAction;
    float fMaxPaperWidth;  // inches
    char szConfigStr[256];
    void* hProcessDll;
    char szQMDFilename[kMaxPath];
    void* hUsbBridge;
    char szUsbBridgePath[kMaxPath];
    UsbGetNumUnits* pfnUsbGetNumUnits;
    UsbOpenDevice* pfnUsbOpenDevice;
    UsbCloseDevice* pfnUsbCloseDevice;
    UsbGetLastSenseInfo* pfnUsbGetLastSenseInfo;
    UsbDoSCSICommand* pfnUsbDoSCSICommand;
    char szDevDescrip[128];
    std::uint8_t reserved2372[12];
    std::uint16_t wfScanStop;
    std::uint8_t reserved2386[162];
    SharedWord bStopRequested;
    SharedWord bAnnotationReadback;
    std::uint32_t bJisPaperSizes;
    UsbUnitHandle hUsbUnits[kMaxUsbUnits];
    std::uint32_t dwSelectedUnit;
    std::uint32_t bIpcAvailable;
    std::uint32_t dwfIpcThresholdingType;
    std::uint32_t uIpcSimplifiedVarianceRate;
    std::uint32_t uIpcStandardDynamic;
    std::uint32_t bIpcBackgroundEnhancement;
    std::uint32_t bIpcBackgroundRemoval;
    std::uint32_t bIpcMirror;
    std::uint32_t bIpcReverse;
    std::uint32_t bIpcAutoSeparation;
    std::uint32_t bIpcOutlineExtraction;
    std::uint32_t uIpcEmphasis;
    std::uint32_t bIpcOcrSmoothing;
    std::uint32_t bIpcBallPointPenFiltering;
    std::uint32_t bIpcNoiseRemoval;
    std::uint32_t dwfIpcNoiseRemovalSize;
    std::uint32_t uIpcThresholdOutputWhite;
    std::uint32_t uIpcPreset;
    std::uint32_t bSourceBound;
    std::uint32_t bFeederReset;  // the next feeder page carries the reset
    SourceQMD* lpModelDescriptor;
    std::uint32_t dwRingReadIndex;
    std::uint32_t dwRingWriteIndex;
    std::uint32_t dwSecondWindowMode;  // 0 none, 1 toggle patch, 2 colour detection
    std::uint32_t dwMultifeedAction;
    std::uint32_t dwScannerFamily;
};

inline host::Bag HostBag(const QMDSpec& record) { return host::Bag(record.hGlobalBag); }
// "ui.bag"; a null bag, whose lenient reads give their defaults, when the host has none.
inline host::Bag UserSettings(const QMDSpec& record) { return HostBag(record).UserSettings(); }
inline host::ModuleTable TableOf(QMDSpec& record) { return {record.hTable, &record}; }

// The name, offset and size of a record member, for a row of the module table.
#define ZYV_RECORD_FIELD(member) \
    host::FieldPlace { #member, offsetof(QMDSpec, member), sizeof(QMDSpec::member) }

// The flags of field::kBitsPerSample and field::kSamplesPerPixel.
namespace format_flag {
constexpr std::uint32_t kOneBit = 1;
constexpr std::uint32_t kFourBits = 2;
constexpr std::uint32_t kEightBits = 4;
constexpr std::uint32_t kOneSample = 1;
constexpr std::uint32_t kThreeSamples = 2;
}  // namespace format_flag

// The flags of field::kScanDpi and of the other resolution sets.
namespace dpi_flag {
constexpr std::uint32_t k75 = 0x0001;
constexpr std::uint32_t k100 = 0x0002;
constexpr std::uint32_t k150 = 0x0004;
constexpr std::uint32_t k200 = 0x0008;
constexpr std::uint32_t k240 = 0x0010;
constexpr std::uint32_t k300 = 0x0020;
constexpr std::uint32_t k400 = 0x0040;
constexpr std::uint32_t k500 = 0x2000;
constexpr std::uint32_t k600 = 0x0080;
}  // namespace dpi_flag

// The bits of wScanPaperSource.
namespace paper_source {
constexpr std::uint16_t kFlatbed = 0x01;
constexpr std::uint16_t kFeeder = 0x02;
constexpr std::uint16_t kManualFeed = 0x04;
constexpr std::uint16_t kAssistedManualFeed = 0x08;
constexpr std::uint16_t kAnyFeeder = 0x0E;
}  // namespace paper_source

// The values of "output_image_color_format" and dwOutputColorFormat.
namespace output_format {
constexpr std::uint32_t kColor = 1;
constexpr std::uint32_t kGray = 2;
constexpr std::uint32_t kBitonal = 3;
}  // namespace output_format

// The values of "QC_stop_mode": when the host's quality control stops at a page.
namespace qc_stop_mode {
constexpr std::uint32_t kSingleSheets = 0;  // there are no batches
constexpr std::uint32_t kOnErrors = 1;
constexpr std::uint32_t kEveryPage = 2;
constexpr std::uint32_t kDeferred = 4;  // every page may be read again in another form
}  // namespace qc_stop_mode

// The values of dwVuroMode: where pages are cleaned up.
namespace vuro_mode {
constexpr std::uint32_t kHardware = 1;
constexpr std::uint32_t kSoftware = 2;
constexpr std::uint32_t kSoftwareAfterCropDeskew = 3;
}  // namespace vuro_mode

// Whether the format asked of the scanner is one bit per pixel.
inline bool ScansBitonal(const QMDSpec& record) {
    return record.dwScanBitsPerSample == 1 && record.dwScanSamplesPerPixel == 1;
}

// Whether it is 24-bit colour.
inline bool ScansTrueColor(const QMDSpec& record) {
    return record.dwScanBitsPerSample == 8 && record.dwScanSamplesPerPixel == 3;
}

}  // namespace zyv
