/*
 * Describes the scan settings of a source to the host and turns the host's flags into plain
 * numbers. DefineModuleTable registers the rows of kSourceFields, which place values at offsets in
 * the shared QMDSpec record. When the host sets a format field, OnSetField writes the matching
 * count to the scan, output and mode words of that record. A page request passes through the base
 * class and then goes to ApplyScanSettings, the hook for drivers. Scan-top detection and the
 * advanced properties sheet take their input from the host bag.
 */
#include "framework/source_qmd.h"

#include <tuple>

#include "ui/dialog_requests.h"
#include "ui/models/adv_properties.h"

namespace zyv {
namespace {

using host::FieldDefinition;
using host::FieldPlace;
using host::FieldType;

// A setting of the scan. `offered` is what a scanner can do until one has been identified.
constexpr FieldDefinition ScanField(FieldPlace place, std::uint32_t id, std::uint32_t flags, FieldType type,
                                    std::uint32_t preset, std::uint32_t offered, std::uint32_t copyOffset) {
    // A copyOffset of 0 goes with fields that have no member in CapabilityCopies, such as
    // dwScanPaperWidth. It cannot be confused with a real copy, since offset 0 of the record is
    // dwSignature.
    return {place, id, flags, type, preset, nullptr, true, 0, offered, copyOffset};
}

// The member must exist under the same name in QMDSpec and in CapabilityCopies, because one
// argument yields both the place of the value and the offset of its copy: dwScanDPI gives
// record.dwScanDPI and record.caps.dwScanDPI.
#define SCAN_FIELD(member, id, flags, type, preset, offered)                         \
    ScanField(ZYV_RECORD_FIELD(member), id, flags, FieldType::type, preset, offered, \
              offsetof(QMDSpec, caps.member))

// wScanCompression is the odd row: the record holds it only inside caps, so its place is the copy
// itself. Its name is spelled out because the macro would give "caps.wScanCompression".
constexpr FieldDefinition kSourceFields[] = {
    {ZYV_RECORD_FIELD(szDriverName), field::kDriverName, 0x10, FieldType::Text, 0, kUnknownSource},
    {ZYV_RECORD_FIELD(szConfigStr), field::kConfigString, 0x1C, FieldType::Text, 0, ""},
    {ZYV_RECORD_FIELD(szDevDescrip), field::kDeviceDescription, 0x1D, FieldType::Text, 0, ""},
    {ZYV_RECORD_FIELD(szMakeDesc), field::kMake, 0x1C, FieldType::Text, 0, "SCSI Scanner Make"},
    {ZYV_RECORD_FIELD(szModelDesc), field::kModel, 0x1C, FieldType::Text, 0, "SCSI Scanner Model"},
    {ZYV_RECORD_FIELD(uActiveDialog), field::kActiveDialog, 0x10, FieldType::Unsigned},
    {ZYV_RECORD_FIELD(hID), field::kImage, 0x1C, FieldType::Unsigned},
    {ZYV_RECORD_FIELD(dwExecuteTime), field::kExecuteTime, 0x1D, FieldType::Dword},
    {.place = ZYV_RECORD_FIELD(uScanTimeout),
     .id = field::kScanTimeout,
     .flags = 0x10,
     .type = FieldType::Unsigned,
     .defaultValue = 10,
     .maximum = 60},
    {.place = ZYV_RECORD_FIELD(uPreScan),
     .id = field::kPreScan,
     .flags = 0,
     .type = FieldType::Unsigned,
     .defaultValue = 3,
     .maximum = 6},
    {ZYV_RECORD_FIELD(bScanBatch), field::kScanBatch, 0x10, FieldType::Bool},
    {ZYV_RECORD_FIELD(dwFlushCount), field::kFlushCount, 0x1C, FieldType::Bool},
    {ZYV_RECORD_FIELD(dwRescanIndex), field::kRescanIndex, 0x1C, FieldType::Bool},
    ScanField(ZYV_RECORD_FIELD(dwScanPaperWidth), field::kPaperWidth, 0x1C, FieldType::Unsigned, 3400, 0, 0),
    ScanField(ZYV_RECORD_FIELD(dwScanPaperHeight), field::kPaperHeight, 0x1C, FieldType::Unsigned, 0, 0, 0),
    {ZYV_RECORD_FIELD(dwSpecialHandle), field::kSpecialHandle, 0x1D, FieldType::Dword},
    {ZYV_RECORD_FIELD(dwPlatenLength), field::kPlatenLength, 0x1D, FieldType::Dword},
    {.place = ZYV_RECORD_FIELD(dwQMDType),
     .id = field::kModuleType,
     .flags = 0xBD,
     .type = FieldType::Flags,
     .defaultValue = 1,
     .capability = 1},
    {.place = ZYV_RECORD_FIELD(dwfQMDTypeCategory),
     .id = field::kModuleCategory,
     .flags = 0xBD,
     .type = FieldType::Flags,
     .defaultValue = 1,
     .capability = 1},
    {.place = {"wScanCompression", offsetof(QMDSpec, caps.wScanCompression), sizeof(std::uint16_t)},
     .id = field::kCompression,
     .flags = 0xBC,
     .type = FieldType::Word,
     .defaultValue = 4,
     .capability = 4},
    ScanField(ZYV_RECORD_FIELD(wfScanStop), field::kScanStop, 0xB0, FieldType::Word, 2, 0xF, 0),
    {ZYV_RECORD_FIELD(hProcessDll), field::kModuleInstance, 0x11, FieldType::Dword},
    {ZYV_RECORD_FIELD(szQMDFilename), field::kModuleFileName, 0x11, FieldType::Text, 0, ""},
    SCAN_FIELD(bScanDuplex, field::kScanDuplex, 0x10, Bool, 0, 1),
    SCAN_FIELD(dwScanDPI, field::kScanDpi, 0x10, Flags, dpi_flag::k400, dpi_flag::k400),
    SCAN_FIELD(dwScanPaperSize, field::kPaperSize, 0x110, Flags, 0x80, 0x80),
    SCAN_FIELD(wScanPaperSource, field::kPaperSource, 0x110, Word, 2, 2),
    SCAN_FIELD(wScanPaperDest, field::kPaperDest, 0x110, Word, 1, 1),
    SCAN_FIELD(wScanOrientation, field::kOrientation, 0x110, Word, 1, 1),
    SCAN_FIELD(wScanDensity, field::kDensity, 0x410, Word, 0x100, 0x100),
    SCAN_FIELD(wScanContrast, field::kContrast, 0x410, Word, 0x100, 0x100),
    SCAN_FIELD(dwBitsPerSample, field::kBitsPerSample, 0x110, Flags, format_flag::kEightBits,
               format_flag::kEightBits),
    SCAN_FIELD(dwSamplesPerPixel, field::kSamplesPerPixel, 0x110, Flags, format_flag::kOneSample,
               format_flag::kOneSample),
    SCAN_FIELD(bSampleColor, field::kSampleColor, 0x10, Bool, 0, 0),
    SCAN_FIELD(dwfScanColorMode, field::kColorMode, 0x110, Flags, 2, 2),
    SCAN_FIELD(dwfScanDPIColor, field::kDpiColor, 0x110, Flags, dpi_flag::k400, dpi_flag::k400),
    SCAN_FIELD(dwfScanDPIBitonal, field::kDpiBitonal, 0x110, Flags, dpi_flag::k400, dpi_flag::k400),
    SCAN_FIELD(bInvertColor, field::kInvertColor, 0x10, Bool, 0, 0),
};

// SetFormatWord looks for an equal flag and DpiFromFlag for a set bit, so the two treat combined
// flags differently.
struct FlagValue {
    std::uint32_t flag;
    std::uint32_t value;
};

// Checked in this order: the first flag that is set wins.
constexpr FlagValue kResolutions[] = {
    {dpi_flag::k75, 75},   {dpi_flag::k100, 100}, {dpi_flag::k150, 150},
    {dpi_flag::k200, 200}, {dpi_flag::k240, 240}, {dpi_flag::k300, 300},
    {dpi_flag::k400, 400}, {dpi_flag::k500, 500}, {dpi_flag::k600, 600},
};
constexpr FlagValue kBitCounts[] = {
    {format_flag::kOneBit, 1}, {format_flag::kFourBits, 4}, {format_flag::kEightBits, 8}};
constexpr FlagValue kSampleCounts[] = {{format_flag::kOneSample, 1}, {format_flag::kThreeSamples, 3}};

// Sets one word of the scan, output and mode formats from a host flag.
int SetFormatWord(std::span<const FlagValue> counts, std::uint32_t flag, std::uint32_t& scan,
                  std::uint32_t& out, std::uint32_t& mode) {
    // A combination of flags is refused. With kBitCounts, a flag of 4 stores 8 in all three words,
    // while 5 matches no row, gives kNotAccepted and leaves the words as they were.
    for (const FlagValue& count : counts) {
        if (count.flag != flag) continue;
        scan = out = mode = count.value;
        return status::kOk;
    }
    return status::kNotAccepted;
}

}  // namespace

// The record is written even when the read fails: the name then stays empty, so an earlier
// bScanTop is cleared rather than kept. IsScanTop returns this stored answer without asking the
// bag again.
int SourceQMD::CheckScanTop(bool& scanTop) {
    constexpr std::size_t kCapacity = 256;
    std::string topModule;
    int result = status::kOk;
    if (const host::Bag bag = HostBag(*m_lpQMDSpec)) {
        result = bag.Read("scan_top_qmd", topModule, attribute::kValue, kCapacity);
    }
    scanTop = StartsWithNoCase(topModule, "Quarry.QMD");
    m_lpQMDSpec->bScanTop = scanTop;
    // Non-negative results all become kOk, so callers see either success or an error. A null bag
    // counts as success with scanTop false.
    return result < 0 ? result : status::kOk;
}

// Asking for the name also refreshes bScanTop in the record. A failed read gives the same name as
// a source without scan-top.
std::string SourceQMD::GetName() {
    bool scanTop = false;
    std::ignore = CheckScanTop(scanTop);
    return scanTop ? "N/A " : "without REX ";
}

int SourceQMD::DefineModuleTable() {
    // The base rows go in first; a non-zero status there ends the definition before a row of this
    // class is added.
    if (const int result = BaseQMD::DefineModuleTable()) return result;
    return TableOf(*m_lpQMDSpec).Add(kSourceFields);
}

int SourceQMD::OnSetField(const HostCall& call) {
    int result = BaseQMD::OnSetField(call);
    if (result != status::kOk) return result;

    QMDSpec& record = *m_lpQMDSpec;
    if (call.subCode == field::kBitsPerSample) {
        result = SetFormatWord(kBitCounts, call.Value(), record.dwScanBitsPerSample,
                               record.dwOutBitsPerSample, record.dwModeBitsPerSample);
    } else if (call.subCode == field::kSamplesPerPixel) {
        result = SetFormatWord(kSampleCounts, call.Value(), record.dwScanSamplesPerPixel,
                               record.dwOutSamplesPerPixel, record.dwModeSamplesPerPixel);
    } else {
        return status::kOk;
    }
    // Bits and samples arrive in separate calls, so this is worked out again after either one.
    // From 8 bits and 1 sample, kOneBit gives 1 and 1 and turns it on; a following kThreeSamples
    // gives 1 and 3 and turns it off.
    record.bBitonalMode = ScansBitonal(record);
    return result;
}

// A non-zero base status ends the request before the driver's operation runs. ApplyScanSettings as
// declared in this class answers kSourceNotFound, so a page can only come from a class that
// overrides it.
int SourceQMD::OnAcquirePage(const HostCall& call) {
    if (const int result = BaseQMD::OnAcquirePage(call)) return result;
    return ApplyScanSettings(true);
}

// A set of several resolutions gives the lowest one, as the table ascends by resolution and not by
// bit. 0x0060 holds 300 and 400 and gives 300; 0x2080 holds 500 and 600 and gives 500, although
// 0x2000 is the higher bit. Check for 0 before dividing by the result.
std::uint32_t SourceQMD::DpiFromFlag(std::uint32_t flags) {
    for (const FlagValue& resolution : kResolutions) {
        if (flags & resolution.flag) return resolution.value;
    }
    return 0;
}

int SourceQMD::ShowAdvancedProperties(ZyvScsiAdvProperties* properties, void* parentWindow) {
    if (!properties) return status::kInvalidArgument;
    const host::Bag bag = HostBag(*m_lpQMDSpec);
    // Without a bag the properties keep the values they came with, and a failed load does not stop
    // the sheet from opening.
    if (bag) std::ignore = properties->LoadAll(bag, false);
    return RunSheetAndSave(*properties, bag, {.parentWindow = parentWindow});
}

}  // namespace zyv
