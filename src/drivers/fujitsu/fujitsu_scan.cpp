// Fujitsu: the window, the feed, and the page operation that ties them together.
#include <algorithm>
#include <tuple>
#include <type_traits>
#include <utility>

#include "drivers/fujitsu/fujitsu.h"
#include "drivers/fujitsu/window_form.h"
#include "framework/cleanup/source_rex_qmd.h"

namespace zyv {
namespace {

constexpr std::uint32_t kDescriptorSize = 64;
constexpr std::uint32_t kWindowSize = WindowData::kHeaderSize + 2 * kDescriptorSize;

// The multi-byte fields that go out big-endian.
constexpr descriptor::Field kStandardFields[] = {
    descriptor::kResolutionX, descriptor::kResolutionY, descriptor::kUpperLeftX, descriptor::kUpperLeftY,
    descriptor::kWidth,       descriptor::kLength,      descriptor::kHalftone,   descriptor::kBitOrdering,
};
constexpr descriptor::Field kVendorFields[] = {vendor_area::kPaperWidth, vendor_area::kPaperLength};

void ReverseField(WindowData& window, std::size_t origin, descriptor::Field field) {
    std::ranges::reverse(Bytes(window.bytes).subspan(origin + field.at, field.width));
}

FeederState FeedState(bool duplex) { return duplex ? FeederState::DuplexFront : FeederState::Simplex; }

}  // namespace

template <class T>
int Fujitsu<T>::PrepareScan(WindowData& window) {
    // The sheet that a start fed ahead is read now or given up, so it must not hold back a new window.
    const bool sheetInPlace =
        std::exchange(m_bFirstSideWaiting, false) && this->GetFeederState() != FeederState::Idle;
    if (sheetInPlace) this->SetFeederState(FeederState::Idle);

    if (HasStopped()) return status::kScanAborted;

    if (m_lpQMDSpec->bStartSeen) {
        if (const int result = StartFeed(window)) return result;
        // The image-cleanup source hands no image over at a start: a side fetched now would be lost.
        m_bFirstSideWaiting = std::is_same_v<T, SourceREXQMD> && m_lpQMDSpec->bStartInProgress;
        if (m_bFirstSideWaiting) return status::kOk;
    } else if (const int result = ContinueFeed(sheetInPlace)) {
        return result;
    }

    const bool boardFeature = IsBoardFeatureAvailable();
    return FinishSide(this->FetchPage(window, boardFeature, GetCompression(), false, Side::Front, 0));
}

// Takes up the host's stop request between two sheets.
template <class T>
bool Fujitsu<T>::HasStopped() {
    QMDSpec& record = *m_lpQMDSpec;
    if (!record.bStopRequested || record.bStartSeen) return false;
    if (this->GetFeederState() == FeederState::DuplexBack) return false;

    if (m_nEjectState == EjectState::None && EjectPaper(1) != status::kOk) m_nEjectState = EjectState::Failed;
    if (m_nEjectState != EjectState::Stopped && m_nEjectState != EjectState::Failed) return false;
    record.bStopRequested = 0;
    return true;
}

template <class T>
int Fujitsu<T>::StartFeed(WindowData& window) {
    constexpr std::uint32_t kGammaEntries = 256;
    constexpr std::uint32_t kUnloadPauseMs = 1500;

    QMDSpec& record = *m_lpQMDSpec;
    record.bStopRequested = 0;
    record.bStartSeen = 0;
    m_nEjectState = EjectState::None;
    window = {};
    InitWindowData(window);

    // The first of the two pages empties the scanner's buffer, the second ends that reset.
    record.bFeederReset = 1;
    if (const int result = StatusOf(ModeSelectPage3A(record.bScanBatch, g_dwFeatureStatus))) return result;
    if (const int result = StatusOf(ModeSelectPage3A(record.bScanBatch, g_dwFeatureStatus))) return result;
    if (const int result = StatusOf(ModeSelectPage37(true, g_dwFeatureStatus))) return result;

    if (const int result = DescribeScan(window)) return result;
    if (const int result = StatusOf(SetWindow(window, record.bScanDuplex))) return result;
    if (window.Get(descriptor::kComposition) == composition::kColor) {
        if (const int result = StatusOf(DownloadGamma(nullptr, nullptr, nullptr, kGammaEntries)))
            return result;
    }

    if (UsesFeeder(record)) {
        ObjectPosition(false);  // there need not be a sheet to unload
        this->SleepMs(kUnloadPauseMs);
        if (const int result = StatusOf(ObjectPosition(true))) return result;
    }
    return StatusOf(StartScan(record.bScanDuplex, false));
}

template <class T>
int Fujitsu<T>::DescribeScan(WindowData& window) {
    QMDSpec& record = *m_lpQMDSpec;
    record.dwScanDpiUsed = this->GetScanDpi();
    const std::uint32_t resolution = T::DpiFromFlag(record.dwScanDpiUsed);
    window.Set(descriptor::kResolutionX, resolution);
    window.Set(descriptor::kResolutionY, resolution);

    std::uint32_t width = 0;
    std::uint32_t length = 0;
    if (!this->ComputePageSize(record.dwScanPaperSize, record.wScanOrientation, width, length)) {
        return status::kNotSupported;
    }
    if (const int result = this->NegotiateColorMode()) return result;
    if (!SetImageFormat(window, record)) return status::kInvalidImageFormat;

    const auto [brightness, contrast] = m_scanParams.brightnessContrast;
    window.Set(descriptor::kWidth, width);
    window.Set(descriptor::kLength, length);
    window.Set(descriptor::kBrightness, brightness);
    window.Set(descriptor::kThreshold, kMiddleThreshold);
    window.Set(descriptor::kContrast, contrast);
    if (const int result = BuildVendorWindow(window)) return result;
    CopyFrontToBack(window);
    return status::kOk;
}

template <class T>
int Fujitsu<T>::ContinueFeed(bool sheetInPlace) {
    const QMDSpec& record = *m_lpQMDSpec;
    if (this->GetFeederState() == FeederState::Idle) this->SetFeederState(FeedState(record.bScanDuplex));

    // A board keeps the feed going by itself; without one, every sheet is loaded and scanned.
    if (sheetInPlace || !UsesFeeder(record) || this->GetBoardOptions() != 0) return status::kOk;
    if (const int result = StatusOf(ObjectPosition(true))) return result;
    return StatusOf(StartScan(record.bScanDuplex, false));
}

template <class T>
int Fujitsu<T>::FinishSide(int result) {
    QMDSpec& record = *m_lpQMDSpec;
    if (!UsesFeeder(record) || this->GetFeederState() != FeederState::DuplexBack) {
        this->SetFeederState(FeederState::Idle);
    }
    if (!UsesFeeder(record) || (result == status::kOk && record.bScanBatch)) return result;

    if (const int unloaded = StatusOf(ObjectPosition(false)))
        return result != status::kOk ? result : unloaded;
    if (result != status::kOk && record.bStopRequested) result = status::kCancelled;
    if (result == status::kCancelled && m_nEjectState == EjectState::RunningOut) {
        m_nEjectState = EjectState::Stopped;
        record.bStopRequested = 0;
    }
    return result;
}

template <class T>
int Fujitsu<T>::EjectPaper(std::uint32_t) {
    m_nEjectState = EjectState::None;
    return status::kNotSupported;
}

template <class T>
bool Fujitsu<T>::ObjectPosition(bool load) {
    if (this->GetFeederState() == FeederState::DuplexBack) return true;
    return FindScanner() && this->ExecuteCommand(Cdb10{opcode::kObjectPosition, load});
}

template <class T>
bool Fujitsu<T>::StartScan(bool duplex, bool secondWindow) {
    if (this->GetFeederState() == FeederState::DuplexBack) return true;
    if (!FindScanner()) return false;

    std::vector<std::uint8_t> windows;
    const auto addSide = [&](Side side) {
        windows.push_back(GetWindowId(side));
        if (secondWindow) windows.push_back(GetWindowId(side) | window_id::kSecondWindow);
    };
    addSide(Side::Front);
    if (duplex) addSide(Side::Back);

    if (!this->ExecuteCommand(MakeCdb6(opcode::kScan, windows.size()), DataOut(windows))) return false;
    this->SetFeederState(FeedState(duplex));
    return true;
}

template <class T>
std::uint8_t Fujitsu<T>::GetWindowId(Side side) {
    return side == Side::Front ? window_id::kFront : window_id::kBack;
}

template <class T>
bool Fujitsu<T>::InitWindowData(WindowData& window) {
    window.WinDataSize = kWindowSize;
    window.SetDescriptorLength(kDescriptorSize);
    return true;
}

template <class T>
bool Fujitsu<T>::SetWindow(const WindowData& window, bool duplex) {
    if (this->GetFeederState() != FeederState::Idle) return true;
    if (!FindScanner() || !VerifyWindowSize(window, kFujitsuUnit)) return false;
    if (window.WinDataSize != kWindowSize || window.DescriptorLength() != kDescriptorSize) return false;
    return SendWindow(window, duplex, kVendorFields);
}

template <class T>
bool Fujitsu<T>::SendWindow(WindowData window, bool duplex, std::span<const descriptor::Field> vendorFields) {
    m_dwWindowListLength = window.WinDataSize - (duplex ? 0 : window.DescriptorLength());
    for (const Side side : {Side::Front, Side::Back}) {
        for (const auto field : kStandardFields) ReverseField(window, window.OffsetOf(side), field);
        for (const auto field : vendorFields) ReverseField(window, window.OffsetOf(side), field);
    }
    ReverseField(window, 0, WindowData::kDescriptorLength);  // last: it locates the back

    const ConstBytes list = ConstBytes(window.bytes).first(m_dwWindowListLength);
    return this->ExecuteCommand(MakeCdb10(opcode::kSetWindow, list.size()), DataOut(list));
}

template <class T>
bool Fujitsu<T>::WasSentWithBothSides(const WindowData& window) const {
    return m_dwWindowListLength == WindowData::kHeaderSize + 2 * window.DescriptorLength();
}

template <class T>
int Fujitsu<T>::ValidateScanSettings() {
    const int result = BaseSCSI<T>::ValidateScanSettings();
    const std::uint32_t dpi = m_lpQMDSpec->dwScanDPI;
    const std::uint32_t colorDpi = dpi == dpi_flag::k600 ? dpi_flag::k400 : dpi;
    std::ignore = TableOf(*m_lpQMDSpec).SetNumber(field::kDpiColor, colorDpi);  // it only informs the host
    return result;
}

template <class T>
std::uint32_t Fujitsu<T>::GetCompression() {
    return m_scanParams.compressionCode < compression_code::kJpeg ? compression::kNone : compression::kJpeg;
}

template <class T>
bool Fujitsu<T>::GetJpegPreset(std::uint32_t rank, std::uint32_t& quality, std::uint32_t& yuv) {
    constexpr std::uint32_t kSubsampled = 0x40;
    if (rank == jpeg_rank::kCustom) return true;
    quality = rank == jpeg_rank::kBetter ? 80 : rank == jpeg_rank::kBest ? 95 : 65;
    yuv = kSubsampled;
    return true;
}

template <class T>
bool Fujitsu<T>::ScanSuitsBoardFeature() {
    const QMDSpec& record = *m_lpQMDSpec;
    if (record.dwScanBitsPerSample != 8 && !record.bReprocessMode && !record.bMultibitForBitonal)
        return false;
    if (this->GetBoardOptions() == 0) return false;
    if (record.bMultibitForBitonal2 && !record.bMultibitForBitonal) return false;
    return GetCompression() == compression::kNone;
}

ZYV_INSTANTIATE_DRIVER(Fujitsu);

}  // namespace zyv
