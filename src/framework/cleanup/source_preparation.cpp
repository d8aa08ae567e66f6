// SourceREXQMD: the brackets of a batch, and the preparation that sends the settings before a start.
#include <tuple>

#include "framework/cleanup/operating_mode.h"
#include "framework/cleanup/setting_reads.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"

namespace zyv {

int SourceREXQMD::OnBatchStart(const HostCall&) {
    QMDSpec& record = *m_lpQMDSpec;
    const host::Bag settings = UserSettings(record);
    if (settings && settings.Dword(key::kMultiCoreRexEnable) != record.bMultiCore) {
        if (const int result = WaitForPrefetchThread()) return result;
        std::ignore = OnPrepareAcquisition(SourceCommand(command::kPrepareAcquisition));
    }
    BeginBatch();
    record.bBatchBoundary = 1;
    ClearPendingError();
    return status::kOk;
}

int SourceREXQMD::OnBatchEnd(const HostCall& call) {
    m_lpQMDSpec->bScanBatch = 0;
    m_lpQMDSpec->dwBatchDriverWord = 0;
    return SourceQMD::OnBatchEnd(call);
}

int SourceREXQMD::OnPrepareAcquisition(const HostCall&) {
    if (const int result = WaitForPrefetchThread()) return result;

    QMDSpec& record = *m_lpQMDSpec;
    const host::Bag bag = HostBag(record);
    const host::Bag settings = bag.UserSettings();
    const std::uint32_t rescan = bag.Dword(key::kRexReascan);
    OperatingModeChoice mode(record, settings, Has(Capability::HostBufferManagement));
    if (const int result = mode.Decide(rescan != 0)) return result;

    record.bRescan = rescan;
    if (const int result = ReadHostEngine(settings)) return result;
    record.dwScanningColorMode = settings.Dword(key::kCurrentScanningColorMode, record.dwScanningColorMode);

    std::uint32_t prefetchCapable = 0;
    std::uint32_t clarity = 0;
    OutputRequest output;
    if (const int result = ReadNumbers(bag, {{key::kPrefetchCapable, prefetchCapable}})) return result;
    if (const int result = ReadNumbers(settings, {{key::kOutputImageColorFormat, output.format},
                                                  {key::kCBinarizeDoAdvClarityBool, clarity},
                                                  {key::kMultibitImageRequired, output.multibit},
                                                  {key::kColorBitonalSwitching, output.bitonalSwitching}})) {
        return result;
    }
    SetMultibitFlags(output);

    // A page read ahead cannot be fetched again, so the host thresholds it from a neutral image.
    const bool clarityPrefetch = prefetchCapable && clarity && !Has(Capability::RescanCommand);
    return rescan ? PrepareRescan(clarityPrefetch) : PrepareScanSettings(output.format, clarityPrefetch);
}

int SourceREXQMD::PrepareScanSettings(std::uint32_t outputFormat, bool clarityPrefetch) {
    QMDSpec& record = *m_lpQMDSpec;
    const bool umbra = record.bUmbraScanning != 0;
    const bool alreadySent = umbra && record.bUmbraPrepared;
    if (!alreadySent) {
        if (const int result = LoadTableFromUiBag()) return result;
    }
    if (umbra || record.dwVuroMode != vuro_mode::kHardware) {
        LoadModeTable1(outputFormat);
    } else if (clarityPrefetch) {
        LoadModeTable2();
    }

    const int result = alreadySent ? ApplyCleanupTableA() : ApplySettingTable();
    if (umbra) record.bUmbraPrepared = 1;
    if (result != status::kUnitAttention) return result;
    // Settings that cannot be read again leave the unit attention as the answer.
    if (LoadTableFromUiBag() != status::kOk) return result;
    return ApplySettingTable();
}

// A scanner that reports a unit attention has been reset, and has forgotten what it was sent.
int SourceREXQMD::ResendSettings() {
    if (const int result = LoadTableFromUiBag()) return result;
    return ApplySettingTable();
}

int SourceREXQMD::PrepareRescan(bool clarityPrefetch) {
    if (m_lpQMDSpec->bUmbraScanning) {
        if (const int result = LoadPageBagTable2()) return result;
    } else if (clarityPrefetch) {
        LoadModeTable4();
    } else if (const int result = LoadPageBagTable1()) {
        return result;
    }
    return ApplyFullCleanupTable();
}

int SourceREXQMD::OutputRequest::Read(host::Bag settings) {
    return ReadNumbers(settings, {{key::kOutputImageColorFormat, format},
                                  {key::kMultibitImageRequired, multibit},
                                  {key::kColorBitonalSwitching, bitonalSwitching}});
}

// The prefetch thread may be reading the flags of these two, so each is stored once.
void SourceREXQMD::SetMultibitFlags(const OutputRequest& output) {
    QMDSpec& record = *m_lpQMDSpec;
    const bool forBitonal =
        output.multibit && record.dwScanBitsPerSample == 1 && !Has(Capability::AdvancedThreshold);
    record.bMultibitForBitonal = forBitonal;
    record.bMultibitForBitonal2 = forBitonal;
    record.bMultibitOutput =
        output.multibit || (output.format == output_format::kColor && output.bitonalSwitching);
}

// Each flag starts again from off, so that a failed read does not leave the last page's choice in force.
int SourceREXQMD::ReadHostEngine(host::Bag settings) {
    QMDSpec& record = *m_lpQMDSpec;
    std::uint32_t umbra = 0;
    const int umbraRead = ReadNumbers(settings, {{key::kUmbraScanning, umbra}});
    record.bUmbraScanning = umbra;
    if (umbraRead) return umbraRead;
    std::uint32_t rapida = 0;
    const int rapidaRead = ReadNumbers(settings, {{key::kZyvanRapidaPresent, rapida}});
    record.bRapidaPresent = rapida;
    return rapidaRead;
}

}  // namespace zyv
