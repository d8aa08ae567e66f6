// BaseSCSI: the scan area that the host's fields ask for, and the checks of a batch's settings.
#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "drivers/base_scsi.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

constexpr std::uint32_t kWidestScan = 20000;
constexpr std::uint16_t kLandscape = 0x02;

struct Inches {
    float width;
    float length;
};

struct Pixels {
    std::uint32_t width;
    std::uint32_t length;
};

enum class When { Always, Jis, RoundUp };

struct PaperSize {
    std::uint32_t flag;
    When when;
    Inches size;
};

// Checked in this order: the first row that applies wins.
constexpr PaperSize kPaperSizes[] = {
    {0x10, When::Always, {8.267716f, 11.692914f}},      // A4
    {0x08, When::Always, {11.692914f, 16.535433f}},     // A3
    {0x20, When::Always, {5.8267717f, 8.267716f}},      // A5
    {0x800000, When::Always, {4.133858f, 5.8267717f}},  // A6
    {0x40, When::Always, {10.984252f, 16.968504f}},     // ledger
    {0x1000, When::Jis, {10.118111f, 14.3307085f}},     // B4
    {0x1000, When::Always, {9.84252f, 13.897638f}},    {0x2000, When::Jis, {7.1653543f, 10.118111f}},  // B5
    {0x2000, When::Always, {6.929134f, 9.84252f}},     {0x80, When::RoundUp, {8.5f, 11.0f}},    // letter
    {0x80, When::Always, {8.464567f, 10.984252f}},     {0x8000, When::RoundUp, {8.5f, 14.0f}},  // legal
    {0x8000, When::Always, {8.464567f, 13.976378f}},
};

constexpr std::string_view kUnpaddedProducts[] = {"Fi-4860C", "Fi-4990C", "fi-5650C",  "fi-5750C", "FI-6670A",
                                                  "FI-6770A", "FI-6800A", "FI-6900dj", "Fi-5900A"};

std::optional<Inches> StandardSize(std::uint32_t flags, bool jis, bool roundUp) {
    for (const auto& [flag, when, size] : kPaperSizes) {
        const bool applies = when == When::Always || (when == When::Jis ? jis : roundUp);
        if ((flags & flag) && applies) return size;
    }
    return std::nullopt;
}

// By way of 64 bits, so that an absurd setting wraps around instead of being undefined.
std::uint32_t Truncate(double value) { return static_cast<std::uint32_t>(static_cast<std::int64_t>(value)); }

std::uint32_t ToPixels(float inches, std::uint32_t dpi, bool round = false) {
    return Truncate(double{inches} * dpi + (round ? 0.5 : 0.0));
}

Pixels ToPixels(Inches size, std::uint32_t dpi, bool round) {
    return {ToPixels(size.width, dpi, round), ToPixels(size.length, dpi, round)};
}

bool DefersQualityControl(const host::Bag& settings) {
    return settings.Dword(key::kQcStopMode, qc_stop_mode::kOnErrors) == qc_stop_mode::kDeferred;
}

// A page that is cropped after the scan must be there whole, however it lay in the feeder.
bool ScansFullWidth(const QMDSpec& record, const host::Bag& settings) {
    return DefersQualityControl(settings) || record.dwVuroMode == vuro_mode::kSoftware ||
           (record.bUmbraScanning && !record.bRescan);
}

// In 1/1200 inch: the allowance for a fed sheet that is a little longer than its size says.
std::uint32_t Padding(const QMDSpec& record, const host::Bag& settings, std::string_view product) {
    if (!UsesFeeder(record) || std::ranges::count(kUnpaddedProducts, product) ||
        settings.Dword(key::kDocSetupVeryLongDocEnable)) {
        return 0;
    }
    return settings.Dword(key::kPaperTooLongPadding, kUnitsPerInch);
}

Pixels Align(Pixels size, const QMDSpec& record, bool roundUp) {
    const bool eightBits = record.dwScanBitsPerSample == 8;
    if (roundUp) return {RoundUp(size.width, eightBits ? 8 : 32), size.length};
    if (!eightBits) return size;
    if (record.dwScanSamplesPerPixel == 3) return {RoundDown(size.width, 8), RoundDown(size.length, 8)};
    return {RoundDown(size.width, 4), size.length};
}

}  // namespace

template <class T>
bool BaseSCSI<T>::ComputePageSize(std::uint32_t paperSize, std::uint16_t orientation, std::uint32_t& width,
                                  std::uint32_t& length) {
    const QMDSpec& record = *m_lpQMDSpec;
    const std::uint32_t dpi = T::DpiFromFlag(record.dwScanDPI);
    if (dpi == 0) return false;

    const host::Bag settings = UserSettings(record);
    const bool roundUp = settings.Dword(key::kPageDimensionRoundUp, 1) != 0;
    const bool feeder = !UsesFlatbed(record);
    // Single precision on purpose: at 500 dpi it decides the last line.
    const double unit = static_cast<float>(kUnitsPerInch) / static_cast<float>(dpi);

    Pixels size{};
    if (const auto standard = StandardSize(paperSize, record.bJisPaperSizes != 0, roundUp)) {
        size = ToPixels(*standard, dpi, roundUp);
    } else if (paperSize & paper_size::kModelPage) {
        size = ToPixels({GetModelPageWidth(true), GetModelPageLength(true)}, dpi, roundUp);
    } else if (paperSize & paper_size::kLargestPage) {
        size = ToPixels({GetMaxWidth(feeder), GetMaxLength(feeder)}, dpi, false);
    } else {
        return false;
    }

    if (ScansFullWidth(record, settings)) size.width = ToPixels(GetMaxWidth(feeder), dpi);
    if (orientation & kLandscape) std::swap(size.width, size.length);

    if (!settings.Dword(key::kLongPaperEnable)) {
        size.length += Truncate(Padding(record, settings, m_strProduct) / unit);
    } else if (settings.Dword(key::kDocumentMaxLengthCapable)) {
        constexpr std::uint32_t kDefaultInches = 40;
        size.length = dpi * settings.Dword(key::kDocumentCurrentLength, kDefaultInches);
    } else {
        size.length = ToPixels(GetMaxLongDocLength(true), dpi);
    }

    size = Align(size, record, roundUp);
    width = Truncate(size.width * unit);
    length = Truncate(size.length * unit);
    return true;
}

template <class T>
int BaseSCSI<T>::ValidateScanSettings() {
    QMDSpec& record = *m_lpQMDSpec;
    std::uint32_t width = 0;
    std::uint32_t length = 0;
    const auto compute = [&] {
        return ComputePageSize(record.dwScanPaperSize, record.wScanOrientation, width, length);
    };
    if (!compute()) return status::kResolutionNotSupported;

    // Only for the host's information: a refusal does not keep the scanner from scanning.
    const std::uint32_t dpi = T::DpiFromFlag(record.dwScanDPI);
    const host::ModuleTable table = TableOf(record);
    std::ignore = table.SetNumber(field::kPaperWidth, dpi * width / kUnitsPerInch);
    std::ignore = table.SetNumber(field::kPaperHeight, dpi * length / kUnitsPerInch);
    std::ignore = table.SetNumber(field::kDpiBitonal, record.dwScanDPI);

    if (record.bScanDuplex && UsesFlatbed(record)) {
        record.bScanDuplex = 0;
        return status::kDuplexNeedsFeeder;
    }
    return compute() && width <= kWidestScan ? status::kOk : status::kScanAreaTooWide;
}

template <class T>
bool BaseSCSI<T>::ColourModeMatches(const WindowData& window) {
    using namespace output_format;
    const QMDSpec& record = *m_lpQMDSpec;
    const host::Bag settings = UserSettings(record);
    const std::uint32_t asked = settings.Dword(key::kOutputImageColorFormat, kBitonal);
    const std::uint32_t scanned = record.dwOutputColorFormat;

    if (window.Get(descriptor::kBitsPerPixel) != static_cast<std::uint8_t>(record.dwModeBitsPerSample)) {
        return (asked == kBitonal && scanned == kBitonal && record.dwModeBitsPerSample == 1) ||
               (record.bRescan && DefersQualityControl(settings));
    }
    if (scanned == kBitonal && record.dwModeBitsPerSample == 8) {
        return (record.bMultibitForBitonal2 && asked == kBitonal) ||
               record.dwVuroMode == vuro_mode::kHardware;
    }
    return (scanned != kGray && scanned != kColor) || asked == scanned;
}

template <class T>
bool BaseSCSI<T>::IsDuplexCurrent(const WindowData&) {
    return IsDuplexWindow() == (m_lpQMDSpec->bScanDuplex != 0);
}

ZYV_INSTANTIATE_DRIVER(BaseSCSI);

}  // namespace zyv
