// ZyvSCSIExt: what a start decides once the scanner runs: whether sides are read ahead, and whether the
// scanner has buffers enough for the cleanup to stay in the hardware.
#include <tuple>

#include "drivers/extended/zyv_scsi_ext.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

// The orientation pass reads each side twice, which cannot be done ahead of the host.
bool OrientsInHardware(const QMDSpec& record) { return record.bHwOrientation && record.bHwOrientationOn; }

std::uint32_t PreferredSoftwareMode(const QMDSpec& record) {
    return record.bCropDeskewPreferred ? vuro_mode::kSoftwareAfterCropDeskew : vuro_mode::kSoftware;
}

// JPEG sides are small, so that two buffers are already worth reading ahead.
bool HasBuffersToReadAhead(const QMDSpec& record, std::uint32_t sheets) {
    const bool jpeg =
        UserSettings(record).Dword(key::kJpegEnable, kJpegOn) && record.dwScanBitsPerSample != 1;
    return sheets > (jpeg ? 1U : 3U);
}

}  // namespace

template <class T>
int ZyvSCSIExt<T>::DecidePrefetch(const WindowData& window) {
    const QMDSpec& record = *m_lpQMDSpec;
    const std::uint32_t stopMode = UserSettings(record).Dword(key::kQcStopMode, qc_stop_mode::kOnErrors);
    const bool scannerBuffers = this->Has(Capability::HostBufferManagement) && record.bScanBatch &&
                                record.bPrefetchCapable && stopMode != qc_stop_mode::kDeferred;
    return scannerBuffers ? DecideBufferedPrefetch(window, stopMode) : DecidePlainPrefetch(stopMode);
}

template <class T>
int ZyvSCSIExt<T>::DecidePlainPrefetch(std::uint32_t stopMode) {
    QMDSpec& record = *m_lpQMDSpec;
    const host::Bag settings = UserSettings(record);
    const bool buffered = this->Has(Capability::HostBufferManagement);
    if (buffered) SetRecordQ4Flag(false);

    record.bPrefetchActive =
        record.bPrefetchCapable && record.bScanBatch && settings.Dword(key::kCBinarizeDoAdvClarityBool);
    if (record.bPrefetchActive && record.bHwOrientationOn) record.bHwOrientation = 0;
    if (record.bLastStartOk || !settings) return status::kOk;

    settings.Put(key::kPrefetchActive, record.bPrefetchActive);
    settings.Put(key::kVuroBuffersAvailable, 1);
    record.bVuroBuffersAvailable = 1;
    record.bVuroDecided = buffered;
    if (OrientsInHardware(record)) {
        record.dwVuroMode = vuro_mode::kHardware;
        settings.Put(key::kVuroActiveOperatingMode, vuro_mode::kHardware);
    }
    const bool needsSoftware = stopMode == qc_stop_mode::kDeferred && record.bStartInProgress &&
                               record.dwVuroMode != vuro_mode::kSoftware;
    return needsSoftware ? ChangeOperatingMode(vuro_mode::kSoftware) : status::kOk;
}

template <class T>
int ZyvSCSIExt<T>::DecideBufferedPrefetch(const WindowData& window, std::uint32_t stopMode) {
    QMDSpec& record = *m_lpQMDSpec;
    SetRecordQ4Flag(true);
    if (const int result = CountScannerBuffers()) {
        record.bStartSeen = 1;
        SetRecordQ4Flag(false);
        record.bPrefetchActive = 0;
        return result;
    }

    // The scanner counts sheets, the ring sides, and an even number of them.
    const std::uint32_t sheets = record.dwControlByte;
    std::uint32_t buffers = record.bScanDuplex || sheets < 2 ? sheets : sheets / 2 * 2;
    record.dwControlByte = buffers * SidesPerSheet(record);

    const host::Bag settings = UserSettings(record);
    settings.Put(key::kPrefetchActive, 0);
    record.bPrefetchActive = !OrientsInHardware(record) && HasBuffersToReadAhead(record, sheets);
    if (!record.bPrefetchActive) GiveUpPrefetch();
    if (record.bLastStartOk) return status::kOk;

    if (const int result = DecideOperatingMode(window, stopMode, buffers)) return result;
    if (!settings) return status::kOk;
    if (const int result = settings.Write(key::kPrefetchActive, record.dwVuroMode != vuro_mode::kHardware);
        result < 0)
        return result;
    if (const int result = settings.Write(key::kVuroBuffersAvailable, buffers); result < 0) return result;
    record.bVuroBuffersAvailable = buffers;
    return status::kOk;
}

// Into dwControlByte. A scanner without paper counts none.
template <class T>
int ZyvSCSIExt<T>::CountScannerBuffers() {
    if (const int result = this->StatusOf(ReadControlRecord())) return result;
    if (m_lpQMDSpec->dwControlByte != 0) return status::kOk;

    if (StatusPage page; !ReadStatusPage(page)) return this->MapLastError();
    return m_lpQMDSpec->dwScannerFamily == scanner_family::kKodakOther ? status::kNoPaperAtStart
                                                                       : status::kNoPaper;
}

template <class T>
void ZyvSCSIExt<T>::GiveUpPrefetch() {
    SetRecordQ4Flag(false);
    m_lpQMDSpec->bPrefetchActive = 0;
    m_lpQMDSpec->bVuroDecided = 0;
}

// Lowers `buffers` to 1 unless the host may keep that many sheets under way. With bVuroDecided set the
// driver releases the scanner's buffers; without it the host does, through dwFlushCount.
template <class T>
int ZyvSCSIExt<T>::DecideOperatingMode(const WindowData& window, std::uint32_t stopMode,
                                       std::uint32_t& buffers) {
    QMDSpec& record = *m_lpQMDSpec;
    const bool hardware = record.dwVuroMode == vuro_mode::kHardware;
    record.bVuroDecided = !record.bMultiCore || record.bPrefetchActive;

    if (record.bMultiCore && hardware) {
        if (!record.bPrefetchActive) {
            if (!OrientsInHardware(record)) return ChangeOperatingMode(PreferredSoftwareMode(record));
        } else if (buffers >= record.dwMinVuroBuffers) {
            record.bVuroDecided = 0;
            return status::kOk;
        } else {
            std::uint32_t preview = 0;
            if (const int result = UserSettings(record).Read(key::kQcForcePreview, preview); result < 0)
                return result;
            if (record.bMultiCorePreferred && stopMode != qc_stop_mode::kEveryPage && !preview) {
                return ChangeOperatingMode(PreferredSoftwareMode(record));
            }
            CheckHwOrientation(window.Get(descriptor::kResolutionX), false);
            if (OrientsInHardware(record)) GiveUpPrefetch();
        }
    }
    buffers = 1;
    return status::kOk;
}

// At a start the scanner has been set up for the old mode: status::kNoPage has the source start again.
template <class T>
int ZyvSCSIExt<T>::ChangeOperatingMode(std::uint32_t mode) {
    QMDSpec& record = *m_lpQMDSpec;
    record.dwVuroMode = mode;
    if (!record.bStartInProgress) return status::kOk;
    std::ignore = OnSourceCommand2(SourceCommand(command::kEndFeed));
    record.bStartSeen = 1;
    return status::kNoPage;
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
