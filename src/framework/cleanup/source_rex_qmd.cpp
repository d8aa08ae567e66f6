/*
 * Chooses the bit depth and samples per pixel the scanner is asked for, and keeps the last
 * recoverable scan error. NegotiateColorMode opens the user settings and passes them to
 * ChooseScanFormat, which either keeps the scan format already in the record or has
 * SetScannerColorMode work out a new one. Both paths end by copying the scan format into the
 * record's mode fields, so the two agree after success. The constructor binds four of the setting
 * tables to their shared definitions.
 */
#include "framework/cleanup/source_rex_qmd.h"

#include <algorithm>
#include <tuple>

#include "framework/cleanup/setting_reads.h"
#include "framework/cleanup/table_definitions.h"
#include "platform/host/image.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

constexpr host::FieldDefinition kCleanupFields[] = {
    {ZYV_RECORD_FIELD(hGlobalBag), field::kGlobalBag, 0x1C, host::FieldType::Dword},
};

constexpr int kRecoverableErrors[] = {status::kNoPaper,          status::kPaperJam,
                                      status::kCoverOpen,        status::kMultifeed,
                                      status::kMultifeedStopped, status::kMultifeedContinued};

void KeepScanFormatAsMode(QMDSpec& record) {
    record.dwModeBitsPerSample = record.dwScanBitsPerSample;
    record.dwModeSamplesPerPixel = record.dwScanSamplesPerPixel;
}

}  // namespace

// Cleanup tables A and B are bound to the same definitions but stay separate tables, since one is
// applied leniently and the other strictly.
SourceREXQMD::SourceREXQMD(QMDSpec* record) : SourceQMD(record) {
    m_settings.Bind(ScanSettingDefinitions());
    m_fullCleanup.Bind(FullCleanupDefinitions());
    m_cleanupA.Bind(BasicCleanupDefinitions());
    m_cleanupB.Bind(BasicCleanupDefinitions());
}

// The status of the check is dropped; scanTop starts as false, so a check that fails without
// setting it gives the name without REX.
std::string SourceREXQMD::GetName() {
    bool scanTop = false;
    std::ignore = CheckScanTop(scanTop);
    return scanTop ? "with REX " : "without REX ";
}

int SourceREXQMD::DefineModuleTable() {
    if (const int result = SourceQMD::DefineModuleTable()) return result;
    return TableOf(*m_lpQMDSpec).Add(kCleanupFields);
}

bool SourceREXQMD::IsRecoverableError(int code) {
    return std::ranges::find(kRecoverableErrors, code) != std::end(kRecoverableErrors);
}

// Holds one code at a time: a later recoverable error replaces the earlier one, while any other
// code returns false and leaves the pending one as it was.
bool SourceREXQMD::SetPendingError(int code) {
    if (!IsRecoverableError(code)) return false;
    m_nPendingError = code;
    return true;
}

bool SourceREXQMD::ClearPendingError() {
    m_nPendingError = status::kOk;
    return true;
}

// Fails only when a source is bound and the record has no global bag; an unbound source passes
// without one.
int SourceREXQMD::OnSourceCommand5(const HostCall&) {
    return !m_lpQMDSpec->hGlobalBag && m_lpQMDSpec->bSourceBound ? status::kFailed : status::kOk;
}

int SourceREXQMD::OnTerminate(const HostCall&) {
    if (m_lpQMDSpec->hGlobalBag) {
        host::ReleaseImage(m_lpQMDSpec->hID);
        // Zeroing the handle makes a repeated terminate skip the release.
        m_lpQMDSpec->hGlobalBag = 0;
    }
    return status::kOk;
}

int SourceREXQMD::NegotiateColorMode() {
    QMDSpec& record = *m_lpQMDSpec;
    host::Bag settings;
    if (const int result = HostBag(record).OpenUserSettings(settings)) return result;
    // The result is held back so that the settings bag is released on failure as well as on
    // success.
    const int result = ChooseScanFormat(settings);
    settings.Release();
    return result;
}

int SourceREXQMD::ChooseScanFormat(host::Bag settings) {
    QMDSpec& record = *m_lpQMDSpec;
    std::uint32_t format = output_format::kBitonal;
    if (const int result = ReadNumbers(settings, {{key::kOutputImageColorFormat, format}})) return result;
    record.dwOutputColorFormat = format;

    // A board makes the output format itself, unless the host thresholds from its master image.
    const bool bitonal = format == output_format::kBitonal;
    if (GetBoardOptions() == 0 ||
        (bitonal && !Has(Capability::AdvancedThreshold) && Has(Capability::MasterImage))) {
        std::uint32_t requested = output_format::kGray;
        std::uint32_t clarity = 0;
        std::uint32_t analyzeColor = 0;
        if (const int result = ReadNumbers(settings, {{"req_scanner_color_mode", requested},
                                                      {key::kCBinarizeDoAdvClarityBool, clarity},
                                                      {"REX.Analyze.Color.Enable", analyzeColor}})) {
            return result;
        }
        // A bitonal output with both clarity and colour analysis on sets the format anew even when
        // it equals the requested one. Otherwise only a difference does: with bitonal output and
        // gray requested, SetScannerColorMode gets bitonal.
        if ((bitonal && clarity && analyzeColor) || format != requested) return SetScannerColorMode(format);
    }
    KeepScanFormatAsMode(record);
    return status::kOk;
}

// Works out the format in locals and writes the record only after the last check, so an error
// return leaves it unchanged. Colour gives 8 bits by 3 samples, gray 8 by 1, and bitonal 1 by 1 or
// 8 by 1.
int SourceREXQMD::SetScannerColorMode(std::uint32_t format) {
    QMDSpec& record = *m_lpQMDSpec;
    std::uint32_t bits = 8;
    std::uint32_t samples = 1;
    if (format == output_format::kColor) {
        // Colour needs both capabilities; a scanner that reports three samples but not eight bits
        // is refused.
        if (!(record.caps.dwBitsPerSample & format_flag::kEightBits) ||
            !(record.caps.dwSamplesPerPixel & format_flag::kThreeSamples)) {
            return status::kNotSupported;
        }
        samples = 3;
    } else if (format == output_format::kBitonal) {
        host::Bag settings;
        std::uint32_t multibit = 0;
        if (const int result = HostBag(record).OpenUserSettings(settings)) return result;
        if (const int result = ReadNumbers(settings, {{key::kMultibitImageRequired, multibit}}))
            return result;
        const bool needsGray = multibit && Has(Capability::MasterImage);
        // One bit is used only in the hardware mode and when no multibit master image is wanted;
        // otherwise a bitonal output is still scanned as 8-bit gray.
        if (!needsGray && record.dwVuroMode == vuro_mode::kHardware) bits = 1;
    }
    record.dwScanBitsPerSample = bits;
    record.dwScanSamplesPerPixel = samples;
    record.bBitonalMode = ScansBitonal(record);
    KeepScanFormatAsMode(record);
    return status::kOk;
}

}  // namespace zyv
