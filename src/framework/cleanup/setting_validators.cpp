#include "framework/cleanup/setting_validators.h"

#include "framework/cleanup/source_rex_qmd.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

// The host's scanning colour mode in which a colour scan takes the grey brightness and contrast.
constexpr std::uint32_t kGrayLevelsMode = 2;

int AvailableIf(bool available) { return available ? status::kOk : status::kNotAvailableNow; }

bool ScansOneChannel(const QMDSpec& record) { return record.dwScanSamplesPerPixel == 1; }
bool ScansThreeChannels(const QMDSpec& record) { return record.dwScanSamplesPerPixel == 3; }

}  // namespace

int ValidateAnySetting(SourceREXQMD&, BoundSetting&) { return status::kOk; }

int ValidateGrayLutLevel(SourceREXQMD& source, BoundSetting&) {
    const QMDSpec& record = *source.m_lpQMDSpec;
    return AvailableIf(record.dwScanningColorMode == kGrayLevelsMode || ScansOneChannel(record));
}

int ValidateGrayLutGamma(SourceREXQMD& source, BoundSetting&) {
    const QMDSpec& record = *source.m_lpQMDSpec;
    const bool deliversBitonal = record.dwOutBitsPerSample == 1 && record.dwOutSamplesPerPixel == 1;
    return AvailableIf(ScansOneChannel(record) || (ScansTrueColor(record) && deliversBitonal));
}

int ValidateColorLutLevel(SourceREXQMD& source, BoundSetting&) {
    const QMDSpec& record = *source.m_lpQMDSpec;
    return AvailableIf(record.dwScanningColorMode != kGrayLevelsMode && ScansTrueColor(record));
}

int ValidateColorLutGamma(SourceREXQMD& source, BoundSetting&) {
    return AvailableIf(ScansTrueColor(*source.m_lpQMDSpec));
}

int ValidateAutoDeskew(SourceREXQMD& source, BoundSetting&) {
    return AvailableIf(!source.ScanSettings().IsOn(key::kAutoDeskew));
}

int ValidateColorResult(SourceREXQMD& source, BoundSetting&) {
    return AvailableIf(!ScansThreeChannels(*source.m_lpQMDSpec) || source.Has(Capability::AutoDeskew));
}

int ValidateColorResultValue(SourceREXQMD& source, BoundSetting& entry) {
    return entry.definition->attribute == attribute::kValue ? ValidateColorResult(source, entry)
                                                            : status::kOk;
}

int ValidateCameraIccProfile(SourceREXQMD& source, BoundSetting& entry) {
    const QMDSpec& record = *source.m_lpQMDSpec;
    const SettingEntry& definition = *entry.definition;
    const bool due = record.bBatchBoundary && !record.bRescan && ScansThreeChannels(record) &&
                     source.Has(Capability::CameraIcc) &&
                     definition.attribute == attribute::OfSide(source.IsFrontSide());
    if (!due) return status::kNotAvailableNow;
    if (source.ScanSettings().IsOn(key::kCameraIccEnable)) return status::kOk;

    entry.value.SetBuffer(nullptr);
    const int result = WriteBagValue(HostBag(record), definition.key, definition.attribute, entry.value);
    return result < 0 ? result : status::kNotAvailableNow;
}

}  // namespace zyv
