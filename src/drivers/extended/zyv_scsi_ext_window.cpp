// ZyvSCSIExt: the windows that describe a scan, and the size of the side that came of it.
#include <tuple>

#include "drivers/extended/vendor_area.h"
#include "drivers/extended/zyv_scsi_ext.h"
#include "drivers/fujitsu/window_form.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

constexpr std::uint32_t kDescriptorSize = WindowData::kMaxDescriptorSize;

void GiveExtendedForm(WindowData& window) {
    window.SetDescriptorLength(kDescriptorSize);
    window.WinDataSize = WindowData::kMaxSize;
}

// A measure in 1/1200 inch, as whole pixels raised to a multiple of `step`.
std::uint32_t AlignPixels(std::uint32_t measure, std::uint32_t resolution, std::uint32_t step) {
    const std::uint64_t pixels = std::uint64_t{measure} * resolution / kUnitsPerInch;
    return static_cast<std::uint32_t>((pixels + step - 1) / step * step * kUnitsPerInch / resolution);
}

}  // namespace

template <class T>
auto ZyvSCSIExt<T>::FormOf(std::uint32_t extendedCode, std::uint32_t fujitsuCode) const -> Form {
    if (!this->m_featureCodes.Contains(extendedCode)) return Form::Extended;
    return this->m_featureCodes.Contains(fujitsuCode) ? Form::Neither : Form::Fujitsu;
}

template <class T>
bool ZyvSCSIExt<T>::InitWindowData(WindowData& window) {
    if (WindowForm() == Form::Neither) return false;
    GiveExtendedForm(window);
    if (WindowForm() == Form::Extended) GiveExtendedForm(m_secondWindow);
    return true;
}

template <class T>
int ZyvSCSIExt<T>::BuildWindowDescriptor(WindowData& window) {
    QMDSpec& record = *m_lpQMDSpec;
    window.SetDescriptorLength(kDescriptorSize);  // a rescan may come before any start
    record.dwScanDpiUsed = this->GetScanDpi();
    for (const auto field : {descriptor::kResolutionX, descriptor::kResolutionY}) {
        window.Set(field, T::DpiFromFlag(record.dwScanDpiUsed));
    }

    std::uint32_t width = 0;
    std::uint32_t length = 0;
    if (!ComputePageSize(record.dwScanPaperSize, record.wScanOrientation, width, length))
        return status::kNotSupported;
    const auto [brightness, contrast] = this->m_scanParams.brightnessContrast;
    window.Set(descriptor::kBrightness, NonZeroLevel(brightness));
    window.Set(descriptor::kThreshold, kMiddleThreshold);
    window.Set(descriptor::kContrast, NonZeroLevel(contrast));

    // A rescan works on the image that the scanner already has.
    if (!record.bRescan) {
        window.Set(descriptor::kWidth, width);
        window.Set(descriptor::kLength, length);
        if (const int result = this->NegotiateColorMode()) return result;
        if (!SetImageFormat(window, record)) return status::kInvalidImageFormat;
        window.Set(descriptor::kCompressionType, m_vendorBlock.Get(vendor_block::kCompression));
        window.Set(descriptor::kCompressionArgument, m_vendorBlock.Get(vendor_block::kJpegQuality));
    }
    CopyFrontToBack(window);
    return status::kOk;
}

template <class T>
int ZyvSCSIExt<T>::FillVendorWindowArea(WindowData& window) {
    if (WindowForm() == Form::Neither) return status::kNoWindowForm;
    if (WindowForm() == Form::Fujitsu) return BuildVendorWindow(window);

    window.SetDescriptorLength(kDescriptorSize);
    if (m_lpQMDSpec->bRescan) std::ignore = BuildWindowDescriptor(window);  // else the last one stands
    WriteVendorArea(window, m_vendorBlock, this->m_capabilities, *m_lpQMDSpec);
    return status::kOk;
}

template <class T>
int ZyvSCSIExt<T>::BuildVendorWindow(WindowData& window) {
    WriteImageProcessingArea(window, *m_lpQMDSpec);
    return status::kOk;
}

template <class T>
void ZyvSCSIExt<T>::BuildTogglePatchWindow(WindowData& window) {
    window.SetDescriptorLength(kDescriptorSize);
    m_secondWindow = MakeSecondWindow(window, *m_lpQMDSpec);
    AnnounceSecondWindow(window, *m_lpQMDSpec);
}

template <class T>
bool ZyvSCSIExt<T>::SetWindow(const WindowData& window, bool duplex) {
    if (this->GetFeederState() != FeederState::Idle) return true;  // the running feed keeps its window
    if (WindowForm() != Form::Extended)
        return WindowForm() == Form::Fujitsu && Fujitsu<T>::SetWindow(window, duplex);
    if (!this->FindScanner() || !VerifyWindowSize(window, kExtendedUnit)) return false;

    WindowData sent = window;
    if (this->Has(Capability::DarkBackgroundCrop)) WritePaperSize(sent);
    return this->SendWindow(sent, duplex, extended_area::kMultiByteFields);
}

template <class T>
bool ZyvSCSIExt<T>::SetVendorBlockBit0(bool flag, int& featureStatus) {
    if (this->AnswersFeatureQuery(featureStatus, feature::kWindowFunctions)) return false;
    m_vendorBlock.Set(vendor_block::kBit0, !flag);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::ComputePageSize(std::uint32_t paperSize, std::uint16_t orientation, std::uint32_t& width,
                                    std::uint32_t& length) {
    constexpr std::uint32_t kBlockWidth = 16, kBlockLength = 8;  // of subsampled JPEG, in pixels

    const QMDSpec& record = *m_lpQMDSpec;
    const std::uint32_t resolution = T::DpiFromFlag(record.dwScanDPI);
    if (resolution == 0 || !BaseSCSI<T>::ComputePageSize(paperSize, orientation, width, length)) return false;

    if (ScansTrueColor(record) &&
        m_vendorBlock.Get(vendor_block::kCompression) == compression_code::kJpegSubsampled) {
        // The largest page cannot grow any wider.
        width = AlignPixels(width, resolution, paperSize == paper_size::kLargestPage ? 1 : kBlockWidth);
        length = AlignPixels(length, resolution, kBlockLength);
    }
    return true;
}

template <class T>
int ZyvSCSIExt<T>::ValidateScanSettings() {
    const int result = BaseSCSI<T>::ValidateScanSettings();
    // It only informs the host.
    std::ignore = TableOf(*m_lpQMDSpec).SetNumber(field::kDpiColor, m_lpQMDSpec->dwScanDPI);
    return result;
}

template <class T>
std::uint32_t ZyvSCSIExt<T>::GetCompression() {
    return m_vendorBlock.Get(vendor_block::kJpegMarker) & kJpegOn ? compression::kJpeg : compression::kNone;
}

template <class T>
bool ZyvSCSIExt<T>::GetJpegPreset(std::uint32_t rank, std::uint32_t& quality, std::uint32_t& yuv) {
    Fujitsu<T>::GetJpegPreset(rank, quality, yuv);
    if (rank != jpeg_rank::kCustom && !MakeBeginsWith(make_name::kFujitsu)) {
        quality = rank == jpeg_rank::kBetter ? 50 : rank == jpeg_rank::kBest ? 79 : 36;
    }
    return true;
}

template <class T>
auto ZyvSCSIExt<T>::SizeForm() const -> Form {
    return this->OnPrefetchThread() ? Form::Extended : FormOf(feature::kReadType01, feature::kReadType80);
}

template <class T>
bool ZyvSCSIExt<T>::GetPhysicalSize(std::uint32_t& width, std::uint32_t& length) {
    const Form form = SizeForm();
    if (form == Form::Neither) return false;
    if (form == Form::Fujitsu || !m_latestResult.IsTagged())
        return Fujitsu<T>::GetPhysicalSize(width, length);
    width = m_latestResult.MaxWidth();
    length = m_latestResult.MaxLength();
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::PrepareImageRead(std::uint16_t& resolution) {
    const Form form = SizeForm();
    if (form == Form::Extended && m_latestResult.IsTagged()) resolution = m_latestResult.Resolution();
    return form != Form::Neither;
}

template <class T>
bool ZyvSCSIExt<T>::SaveScanResult(ScanResult& result) {
    result = m_latestResult.bytes;
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::RestoreScanResult(const ScanResult& result) {
    m_currentResult.bytes = result;
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::CheckStatusByte(Side side) const {
    return m_currentResult.WindowId() == (side == Side::Front ? window_id::kFront : window_id::kBack);
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
