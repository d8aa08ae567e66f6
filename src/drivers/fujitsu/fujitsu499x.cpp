#include "drivers/fujitsu/fujitsu499x.h"

#include "drivers/fujitsu/models.h"
#include "drivers/fujitsu/page_f0.h"
#include "drivers/fujitsu/window_form.h"
#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"
#include "ui/models/adv_properties.h"

namespace zyv {
namespace {

using host::FieldDefinition;
using host::FieldPlace;
using host::FieldType;

constexpr FieldDefinition Level(FieldPlace place, std::uint32_t id, std::uint32_t preset,
                                std::uint32_t maximum) {
    return {.place = place,
            .id = id,
            .flags = 0,
            .type = FieldType::Unsigned,
            .defaultValue = preset,
            .maximum = maximum};
}

constexpr FieldDefinition Switch(FieldPlace place, std::uint32_t id, bool preset) {
    return {.place = place,
            .id = id,
            .flags = 0x10,
            .type = FieldType::Bool,
            .defaultValue = preset,
            .isScanField = true,
            .capability = 1,
            .capabilityOffset = offsetof(QMDSpec, bIpcAvailable)};
}

constexpr FieldDefinition Choice(FieldPlace place, std::uint32_t id, std::uint32_t preset,
                                 std::uint32_t offered) {
    return {.place = place,
            .id = id,
            .flags = 0x1B0,
            .type = FieldType::Flags,
            .defaultValue = preset,
            .capability = offered};
}

// The options of the scanner's own image processing.
constexpr FieldDefinition kImageProcessingFields[] = {
    Level(ZYV_RECORD_FIELD(uIpcEmphasis), 0x040C, 0, 4),
    Level(ZYV_RECORD_FIELD(uIpcThresholdOutputWhite), 0x0411, 0, 1),
    Level(ZYV_RECORD_FIELD(uIpcSimplifiedVarianceRate), 0x0404, 0, 8),
    Level(ZYV_RECORD_FIELD(uIpcStandardDynamic), 0x0405, 4, 7),
    Level(ZYV_RECORD_FIELD(uIpcPreset), 0x0412, 0, 6),
    Switch(ZYV_RECORD_FIELD(bIpcMirror), 0x0408, false),
    Switch(ZYV_RECORD_FIELD(bIpcReverse), 0x0409, false),
    Switch(ZYV_RECORD_FIELD(bIpcBackgroundRemoval), 0x0407, true),
    Switch(ZYV_RECORD_FIELD(bIpcBackgroundEnhancement), 0x0406, true),
    Switch(ZYV_RECORD_FIELD(bIpcAutoSeparation), 0x040A, false),
    Switch(ZYV_RECORD_FIELD(bIpcOutlineExtraction), 0x040B, false),
    Switch(ZYV_RECORD_FIELD(bIpcOcrSmoothing), 0x040D, false),
    Switch(ZYV_RECORD_FIELD(bIpcBallPointPenFiltering), 0x040E, false),
    Switch(ZYV_RECORD_FIELD(bIpcNoiseRemoval), 0x040F, true),
    Choice(ZYV_RECORD_FIELD(dwfIpcNoiseRemovalSize), 0x0410, 2, 0xF),
    Choice(ZYV_RECORD_FIELD(dwfIpcThresholdingType), 0x0403, 1, 7),
};

constexpr SenseRow kSenses[] = {
    {0x04, 0x80, 0x05, error_index::kFeederFailure, "Feeding System Error"},
    {0x04, 0x80, 0x06, error_index::kOpticsFailure, "Optical error"},
    {0x04, 0x47, 0x00, error_index::kParityError, "SCSI parity error"},
};

constexpr ErrorRow kHostCodes[] = {
    {error_index::kFeederFailure, status::kMechanicalFailure},
    {error_index::kOpticsFailure, status::kOpticsFailure},
    {error_index::kParityError, status::kScsiError},
};

// The bits of a compression mode.
constexpr std::uint32_t kModeJpeg = 0x80;
constexpr std::uint32_t kModeSubsampled = 0x40;

// Makes the scan area, in 1/1200 inch, a whole number of JPEG blocks.
void AlignForJpeg(const QMDSpec& record, std::uint8_t compressionCode, std::uint32_t& width,
                  std::uint32_t& length) {
    constexpr std::uint32_t kBlock = 8, kSubsampledBlock = 16;

    const std::uint32_t pixel = kUnitsPerInch / SourceQMD::DpiFromFlag(record.dwScanDPI);
    const bool subsampled =
        record.dwScanSamplesPerPixel == 3 && compressionCode == compression_code::kJpegSubsampled;
    const std::uint32_t block = pixel * (subsampled ? kSubsampledBlock : kBlock);
    if (UserSettings(record).Dword(key::kPageDimensionRoundUp, 1) != 0) {
        width = RoundUp(width, block);
        length = RoundUp(length, pixel * kBlock);
    } else {
        width = RoundDown(width, block);
        length = RoundDown(length, block);
    }
}

}  // namespace

template <class T>
Fujitsu499x<T>::Fujitsu499x(QMDSpec* record) : Fujitsu<T>(record) {
    for (const FujitsuModel& model : kFujitsuModels) this->m_modelNames.push_back(model.name);
    this->m_vendorNames.push_back(kFujitsuVendor);
    this->m_nFeatureMode = driver_family::kFujitsu;
}

template <class T>
int Fujitsu499x<T>::DefineModuleTable() {
    if (const int result = Fujitsu<T>::DefineModuleTable()) return result;
    return TableOf(*m_lpQMDSpec).Add(kImageProcessingFields);
}

template <class T>
int Fujitsu499x<T>::OnSetField(const HostCall& call) {
    if (call.subCode != field::kActiveDialog || call.Value() != dialog::kAdvancedProperties) {
        return Fujitsu<T>::OnSetField(call);
    }
    if (const int result = BaseSCSI<T>::OnSetField(call)) return result;
    return InitCapabilities();  // the sheet shows what is fitted now
}

template <class T>
int Fujitsu499x<T>::OnShowDialog(const HostCall& call) {
    if (m_lpQMDSpec->uActiveDialog != dialog::kAdvancedProperties) return Fujitsu<T>::OnShowDialog(call);
    fj4990AdvProperties properties;
    return this->ShowAdvancedProperties(&properties, call.param);
}

template <class T>
int Fujitsu499x<T>::InitCapabilities() {
    constexpr std::size_t kBoardFunctions = 26;
    constexpr std::uint8_t kMasterImage = 0x20;

    QMDSpec& record = *m_lpQMDSpec;
    Capabilities& capabilities = this->m_capabilities;
    capabilities.Clear();
    capabilities.Set(Capability::AutoCropByScanner, 1);
    capabilities.Set(Capability::Unused3, 1);
    OfferFamilyDefaults(record);
    record.bStopRequested = 0;
    record.dwScanPaperWidth = 1700;  // letter at 200 dpi
    record.dwScanPaperHeight = 2200;
    record.caps.dwDriverWord = 0;
    if (!this->FindScanner()) return status::kOk;

    if (VendorPageD0 page; this->ReadVendorPageD0(page, true)) {
        capabilities.Set(Capability::MasterImage, page[kBoardFunctions] & kMasterImage);
    }
    record.bReprocessCapable = capabilities.Get(Capability::MasterImage);

    VendorPageF0 page;
    if (!this->ReadVendorPageF0Cached(page, true)) return status::kCapabilitiesUnreadable;
    DecodeJpegOffer(page, capabilities);
    record.caps.wScanPaperSource = 0;
    DecodeFeedOffer(page, capabilities, record.caps);
    DecodeImageOffer(page, capabilities, record.caps);
    DecodeEndorserOffer(page, capabilities);
    return status::kOk;
}

template <class T>
bool Fujitsu499x<T>::IsBoardFeatureAvailable() {
    return FujitsuModelNamed(this->MatchedModel()).boardFeature && this->ScanSuitsBoardFeature();
}

template <class T>
SenseRow Fujitsu499x<T>::LookupSense(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq) {
    return FindSense(kSenses, key, asc, ascq).value_or(Fujitsu<T>::LookupSense(key, asc, ascq));
}

template <class T>
int Fujitsu499x<T>::MapErrorIndex(std::uint32_t index) {
    return FindHostCode(kHostCodes, index).value_or(Fujitsu<T>::MapErrorIndex(index));
}

template <class T>
float Fujitsu499x<T>::GetMaxLongDocLength(bool) {
    return FujitsuModelNamed(this->MatchedModel()).shortLongPaper ? 33.0F : 40.0F;
}

template <class T>
bool Fujitsu499x<T>::ComputePageSize(std::uint32_t paperSize, std::uint16_t orientation, std::uint32_t& width,
                                     std::uint32_t& length) {
    if (!BaseSCSI<T>::ComputePageSize(paperSize, orientation, width, length)) return false;

    const std::uint8_t code = this->m_scanParams.compressionCode;
    if (m_lpQMDSpec->dwScanBitsPerSample == 8 && code != compression_code::kNone) {
        AlignForJpeg(*m_lpQMDSpec, code, width, length);
    }
    return true;
}

template <class T>
int Fujitsu499x<T>::ValidateScanSettings() {
    const QMDSpec& record = *m_lpQMDSpec;
    const bool color = (record.dwBitsPerSample & format_flag::kEightBits) &&
                       (record.dwSamplesPerPixel & format_flag::kThreeSamples);
    if (color && (record.dwScanDPI & (dpi_flag::k240 | dpi_flag::k600)))
        return status::kResolutionNotSupported;
    return Fujitsu<T>::ValidateScanSettings();
}

template <class T>
bool Fujitsu499x<T>::SetCompression(std::uint32_t mode) {
    if (!this->Has(Capability::Jpeg) || (mode != 0 && !(mode & kModeJpeg))) return false;
    this->m_scanParams.compressionCode = mode != 0 ? compression_code::kJpeg : compression_code::kNone;
    return true;
}

template <class T>
bool Fujitsu499x<T>::SetJpegQuality(std::uint32_t quality) {
    if (!this->Has(Capability::Jpeg) || quality == 0 || quality > 100) return false;
    this->m_scanParams.jpegLevel = JpegLevel(quality);
    return true;
}

template <class T>
bool Fujitsu499x<T>::SetCompressionMode(std::uint32_t mode) {
    if (!this->Has(Capability::Jpeg) || !this->Has(Capability::JpegYuv)) return false;

    ScanParams& params = this->m_scanParams;
    if (mode == 0) {
        params.compressionCode = compression_code::kNone;
        params.jpegLevel = 0;
    } else if (mode & kModeJpeg) {
        params.compressionCode = compression_code::kJpeg;
    } else if (mode & kModeSubsampled) {
        params.compressionCode = compression_code::kJpegSubsampled;
    } else {
        return false;
    }
    return true;
}

template <class T>
int Fujitsu499x<T>::BuildVendorWindow(WindowData& window) {
    constexpr std::uint32_t kFollowWhiteLevel = 0xC0;
    constexpr std::uint32_t kColorByLines = 0x80;
    constexpr std::uint32_t kReverseImage = 0x80;

    const QMDSpec& record = *m_lpQMDSpec;
    WriteImageProcessingArea(window, record);
    window.Set(descriptor::kCompressionType, this->m_scanParams.compressionCode);
    window.Set(descriptor::kCompressionArgument, this->m_scanParams.jpegLevel);

    const bool color = record.bIpcAvailable && window.Get(descriptor::kComposition) == composition::kColor;
    const bool reversible = FujitsuModelNamed(this->MatchedModel()).reversesInWindow;
    const bool reverse = reversible && window.Get(descriptor::kBitsPerPixel) == 8 &&
                         this->GetBoardOptions() != 0 && !record.bInvertColor;
    for (const Side side : {Side::Front, Side::Back}) {
        window.Set(vendor_area::kWhiteLevelFollower, kFollowWhiteLevel, side);
        if (color) {
            window.Set(vendor_area::kForm, vendor_area::kColorForm, side);
            window.Set(vendor_area::kColorLayout, kColorByLines, side);
        }
        if (reversible) {
            const std::uint32_t padding = window.Get(descriptor::kPadding, side) & ~kReverseImage;
            window.Set(descriptor::kPadding, padding | (reverse ? kReverseImage : 0), side);
        }
    }
    return status::kOk;
}

ZYV_INSTANTIATE_DRIVER(Fujitsu499x);

}  // namespace zyv
