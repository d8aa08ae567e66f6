// ZyvSCSIExt: the setters of the image functions that do more than store their value.
#include <algorithm>

#include "drivers/extended/zyv_scsi_ext.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

constexpr char kFirstPageKey[] = "REX.First.Page";

// The bit of each in the dwAutoOrientDpi words is its position here.
constexpr std::uint32_t kOrientationResolutions[] = {75, 100, 150, 200, 240, 300, 400, 500, 600};
constexpr std::uint32_t kLegacyGray = 0x01, kLegacyColor = 0x02;

constexpr std::size_t kBrightnessByte = 0, kContrastByte = 1;
constexpr std::size_t kWindowGammaByte = 95;

constexpr std::uint32_t kYuvOn = 0x81, kYuvOffInColor = 0x80;

bool OrientsAt(const QMDSpec& record, std::uint32_t resolution) {
    const auto* found = std::ranges::find(kOrientationResolutions, resolution);
    if (record.dwScanBitsPerSample == 1 || found == std::end(kOrientationResolutions)) return false;
    const std::uint32_t mask =
        record.dwScanSamplesPerPixel == 3 ? record.dwAutoOrientDpiColor : record.dwAutoOrientDpiGray;
    return mask >> (found - kOrientationResolutions) & 1;
}

bool OrientsThisFormat(const QMDSpec& record) {
    if (record.dwScanBitsPerSample != 8) return record.dwLegacyAutoOrient != 0;
    return record.dwLegacyAutoOrient & (record.dwScanSamplesPerPixel == 3 ? kLegacyColor : kLegacyGray);
}

// Also brings the record's copies of these settings up to date.
bool CleanupRulesOutOrientation(QMDSpec& record) {
    const host::Bag settings = UserSettings(record);
    record.bBlankPageDeletion = settings.Dword(key::kRexBlankPageDeletionEnable, record.bBlankPageDeletion);
    record.bBlankPageDetectOnly = settings.Dword(key::kRexBlankPageDetectOnly, record.bBlankPageDetectOnly);
    record.bFillHoles = settings.Dword(key::kRexFillHolesEnable, record.bFillHoles);
    return record.bMultibitForBitonal2 || record.bBlankPageDeletion || record.bBlankPageDetectOnly ||
           record.bFillHoles || settings.Dword(key::kMultibitImageRequired) ||
           settings.Dword(key::kColorBitonalSwitching);
}

// The setting is the scanner's own code, when it names a single colour.
std::uint32_t DropoutCode(std::uint32_t value) {
    return value == 0x20 || value == 0x40 || value == 0x80 ? value : 0;
}

bool WantsOnlyBitonal(const host::Bag& settings) {
    return !settings.Dword(key::kMultibitImageRequired) &&
           settings.Dword(key::kOutputImageColorFormat, output_format::kBitonal) == output_format::kBitonal;
}

std::uint32_t JpegEnableInForce(QMDSpec& record, std::uint32_t value) {
    const host::Bag settings = UserSettings(record);
    const bool umbra = settings.Dword(key::kUmbraScanning);
    if (!record.bRescan) {
        record.dwSavedJpegEnable = value;
    } else if (umbra) {
        value = record.dwSavedJpegEnable;
    }
    if (record.dwVuroMode != vuro_mode::kHardware) return value;

    const bool staysBitonal = record.dwModeBitsPerSample == 1 && !umbra && !record.bReprocessRequest &&
                              !settings.Dword(key::kMultibitImageRequired);
    return staysBitonal || WantsOnlyBitonal(settings) ? 0 : value;
}

// A batch keeps the sampling that it began with.
std::uint32_t JpegYuvInForce(QMDSpec& record, std::uint32_t value) {
    const bool hardwareCleanup = record.dwVuroMode == vuro_mode::kHardware;
    if (record.bBatchActive) {
        value = record.dwSavedJpegYuv;
    } else if (!record.bRescan) {
        if (!record.bReprocessRequest && WantsOnlyBitonal(UserSettings(record))) {
            value = record.dwSavedJpegYuv = 0;
        } else if (record.dwScanBitsPerSample == 8 || !hardwareCleanup) {
            record.dwSavedJpegYuv = value;
        }
    }
    return hardwareCleanup ? 0 : value;
}

}  // namespace

template <class T>
bool ZyvSCSIExt<T>::SetOption(const BlockOption& option, Value value) {
    const bool capable = this->Has(option.needs);
    if (capable || option.without == BlockOption::Cleared)
        m_vendorBlock.Set(option.field, capable ? value : 0);
    return capable;
}

template <class T>
void ZyvSCSIExt<T>::CheckHwOrientation(std::uint32_t resolution, bool checkCleanup) {
    QMDSpec& record = *m_lpQMDSpec;
    bool usable = this->Has(Capability::OrientationResult) && OrientsAt(record, resolution);
    if (usable && checkCleanup) usable = OrientsThisFormat(record) && !CleanupRulesOutOrientation(record);
    record.bHwOrientation = usable;
}

template <class T>
bool ZyvSCSIExt<T>::SetWindowContrast(Value value, bool) {
    this->GetBrightnessContrast()[kContrastByte] = static_cast<std::uint8_t>(value);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::SetWindowBrightness(Value value, bool) {
    this->GetBrightnessContrast()[kBrightnessByte] = static_cast<std::uint8_t>(value);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::SetWindowGammaByte(Value value, bool) {
    this->m_windowData.bytes[kWindowGammaByte] = static_cast<std::uint8_t>(value);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::SetIntelligentBrightness(Value value, bool) {
    return SetOption(block_option::kAutoBrightness, value != 0 && !m_lpQMDSpec->bMultibitForBitonal2);
}

template <class T>
bool ZyvSCSIExt<T>::SetAutoCrop(Value value, bool) {
    bool capable = this->Has(Capability::AutoCrop);
    if (capable && ScansTrueColor(*m_lpQMDSpec)) {
        capable = this->Has(Capability::SizeDetection);
        // The scanner crops colour only on its way to JPEG.
        if (!m_vendorBlock.Get(vendor_block::kJpegMarker)) value = 0;
    }
    m_vendorBlock.Set(vendor_block::kCropRequest, value);
    m_vendorBlock.Set(vendor_block::kCropEnable, capable ? value : 0);
    m_vendorBlock.Set(vendor_block::kCropEnableCopy, capable ? value : 0);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::IsAutoCropEnabled() {
    if (!m_vendorBlock.Get(vendor_block::kCropRequest)) return false;
    return !this->Has(Capability::AutoCrop) || ScansTrueColor(*m_lpQMDSpec) ||
           this->Has(Capability::SizeDetection) || m_vendorBlock.Get(vendor_block::kCropEnable);
}

template <class T>
bool ZyvSCSIExt<T>::IsAutoCropComplete() {
    if (!HasResult()) return false;
    if (!ScansTrueColor(*m_lpQMDSpec) || this->Has(Capability::SizeDetection)) return true;
    return !IsAutoDeskewEnabled() && this->Has(Capability::SizeDetectionByScanner);
}

template <class T>
void ZyvSCSIExt<T>::StoreDeskew(Value value, bool withEnable) {
    const bool color = ScansTrueColor(*m_lpQMDSpec);
    if (color && !m_vendorBlock.Get(vendor_block::kJpegMarker)) value = 0;
    m_vendorBlock.Set(vendor_block::kDeskewRequest, value);
    if (withEnable) {
        m_vendorBlock.Set(vendor_block::kDeskewEnable,
                          color && this->Has(Capability::AutoDeskew) ? value : 0);
    }
}

template <class T>
bool ZyvSCSIExt<T>::SetAutoDeskew(Value value, bool) {
    StoreDeskew(value, this->Has(Capability::AutoDeskew));
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::SetDeskewContent(Value value, bool) {
    if (!this->Has(Capability::ImageProcessingLevel)) return false;
    StoreDeskew(value, true);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::SetDropoutColorFront(Value value, bool) {
    return SetOption(block_option::kFrontDropout, DropoutCode(value));
}

template <class T>
bool ZyvSCSIExt<T>::SetDropoutColorBack(Value value, bool) {
    return SetOption(block_option::kBackDropout, DropoutCode(value));
}

template <class T>
bool ZyvSCSIExt<T>::SetJpegEnable(Value value, bool) {
    if (!this->Has(Capability::Jpeg)) return false;
    value = JpegEnableInForce(*m_lpQMDSpec, value);
    if (value != 0 && !(value & kJpegOn)) return false;

    const std::uint32_t code = value ? compression_code::kJpegSubsampled : compression_code::kNone;
    m_vendorBlock.Set(vendor_block::kCompression, code);
    m_vendorBlock.Set(vendor_block::kJpegMarker, value & kJpegOn);
    m_vendorBlock.Set(vendor_block::kYuvSampling, code);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::SetJpegQualityValue(Value value, bool) {
    constexpr Value kMaxQuality = 100, kSteps = 7;
    if (!this->Has(Capability::Jpeg) || value == 0 || value > kMaxQuality) return false;

    if (UserSettings(*m_lpQMDSpec).Dword(key::kCBinarizeDoAdvClarityBool)) value = value * 7 / 10;
    m_vendorBlock.Set(vendor_block::kJpegQuality, std::min(value * kSteps / kMaxQuality + 1, kSteps));
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::SetJpegYuvValue(Value value, bool) {
    if (!this->Has(Capability::Jpeg) || !this->Has(Capability::JpegYuv)) return false;
    const std::uint32_t samples = m_lpQMDSpec->dwScanSamplesPerPixel;
    m_vendorBlock.Set(vendor_block::kYuvMode, kYuvOn);
    m_vendorBlock.Set(vendor_block::kYuvSamplesPerPixel, samples);

    value = JpegYuvInForce(*m_lpQMDSpec, value);
    if (value == 0) {
        m_vendorBlock.Set(vendor_block::kYuvSampling, 0);
        m_vendorBlock.Set(vendor_block::kYuvMode, samples == 3 ? kYuvOffInColor : 0);
    } else if (value & (yuv_sampling::k444 | yuv_sampling::k422)) {
        const std::uint32_t code =
            value & yuv_sampling::k444 ? compression_code::kJpeg : compression_code::kJpegSubsampled;
        m_vendorBlock.Set(vendor_block::kYuvSampling, code);
        m_vendorBlock.Set(vendor_block::kCompression, code);
    } else if (value & yuv_sampling::k411) {
        m_vendorBlock.Set(vendor_block::kYuvSampling, yuv_sampling::k411);
    } else {
        return false;
    }
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::SetPageCountEnable(Value value, bool) {
    const bool underway = m_lpQMDSpec->bBatchActive || UserSettings(*m_lpQMDSpec).Dword(kFirstPageKey);
    return SetOption(block_option::kPageCount, underway ? 0 : value);
}

template <class T>
bool ZyvSCSIExt<T>::SetScannerSpeed(Value value, bool) {
    constexpr Value kLimitedSpeeds = 3;
    const bool limited = IsKodak9000OrBbh(m_lpQMDSpec->dwScannerFamily);
    return SetOption(block_option::kSpeed, limited ? std::min(value, kLimitedSpeeds) : value);
}

template <class T>
bool ZyvSCSIExt<T>::SetNegativeInputImage(Value value, bool) {
    // Bit 0 of the setting stands for both sides, bits 1 and 2 for the front and the back.
    return SetOption(block_option::kNegativeImage, value & 1 ? 0b11 : value >> 1);
}

template <class T>
bool ZyvSCSIExt<T>::SetRaggedEdgeIgnoreSize(Value value, bool) {
    const Value least = this->GetCapability(Capability::RaggedEdgeSizeMin);
    const Value most = this->GetCapability(Capability::RaggedEdgeSizeMax);
    const bool capable = this->Has(Capability::RaggedEdgeIgnore);

    Value size = least;
    if (capable) size = value > most ? most : std::max(value, least);
    m_vendorBlock.Set(vendor_block::kRaggedEdgeSize, size);
    return capable && size == value;
}

template <class T>
bool ZyvSCSIExt<T>::SetDarkBackgroundCrop(Value value, bool) {
    constexpr Value kOn = 0x80;
    return SetOption(block_option::kDarkBackgroundCrop, value & kOn ? value : 0);
}

template <class T>
bool ZyvSCSIExt<T>::GetBcgSliderCapable(Value& value) {
    constexpr BitField kSliders = BitAt(62, 3);
    VendorPageD0 page{};
    GetPageD0(page, false);
    value = kSliders.Extract(page[kSliders.at]);
    return true;
}

template <class T>
bool ZyvSCSIExt<T>::GetLongPaperCapable(Value& value) {
    constexpr BitField kLongPaper = BitAt(9, 1);
    value = kLongPaper.Extract(m_vpdPageF1[kLongPaper.at]);
    return true;
}

ZYV_INSTANTIATE_DRIVER(ZyvSCSIExt);

}  // namespace zyv
