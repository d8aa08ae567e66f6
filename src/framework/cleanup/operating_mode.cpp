#include "framework/cleanup/operating_mode.h"

#include <tuple>

#include "framework/cleanup/setting_reads.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

constexpr std::uint32_t kSoftwareRequested = 1;  // values of "VURO.Operating.Mode"
constexpr std::uint32_t kAutomaticRequested = 2;

}  // namespace

int OperatingModeChoice::Decide(bool rescan) {
    if (const int result = ReadPreferences()) return result;

    // The preparation that repeats a start keeps the mode of the first try.
    const bool repeated = m_record.dwCommandScratch != 0;
    int offered = status::kOk;
    if ((m_record.bStartSeen || !m_record.bNoRescan) && !repeated && !m_record.bLastStartOk) {
        offered = DecideProvisionally();
    }
    if (rescan) return offered;

    if (m_record.bStartInProgress && !repeated) {
        if (const int result = DecideForStart()) return result;
    }
    return ErrorOf(m_settings.Write(key::kVuroActiveOperatingMode, m_record.dwVuroMode));
}

int OperatingModeChoice::ReadPreferences() {
    std::uint32_t multiCore = 0;
    if (const int result = ReadNumbers(m_settings, {{key::kMultiCoreRexEnable, multiCore}})) return result;
    m_record.bMultiCore = multiCore != 0;

    std::uint32_t stopMode = qc_stop_mode::kOnErrors;
    std::uint32_t preview = 0;
    std::uint32_t profile = 0;
    std::uint32_t training = 0;
    const int result = ReadNumbers(m_settings, {{key::kQcStopMode, stopMode},
                                                {key::kQcForcePreview, preview},
                                                {"AutoProfile.Enable", profile},
                                                {"AutoProfile.Train.Mode", training}});
    m_stopsAtEveryPage = stopMode == qc_stop_mode::kEveryPage || preview;
    m_autoProfile = profile || training;
    return result;
}

int OperatingModeChoice::DecideProvisionally() {
    if (m_hostBuffers) {
        Choose(/*software=*/false, /*decided=*/true);
    } else if (!m_record.bMultiCore) {
        return ChooseAndOfferBuffers(m_autoProfile);
    } else if (m_record.bStartInProgress) {
        Choose(/*software=*/true, /*decided=*/false);
    }
    return status::kOk;
}

int OperatingModeChoice::DecideForStart() {
    std::uint32_t requested = kAutomaticRequested;
    if (const int result = ReadNumbers(m_settings, {{key::kVuroOperatingMode, requested}})) return result;
    m_record.dwVuroRequestedMode = requested;

    const bool softwareNeeded = requested == kSoftwareRequested || m_autoProfile;
    const bool runsInParallel = m_record.bMultiCore && m_record.bScanBatch && !m_stopsAtEveryPage;
    if (!softwareNeeded && runsInParallel && m_hostBuffers) {
        Choose(/*software=*/false, /*decided=*/false);
    } else {
        std::ignore =
            ChooseAndOfferBuffers(softwareNeeded || (runsInParallel && m_record.bMultiCorePreferred));
    }
    return status::kOk;
}

void OperatingModeChoice::Choose(bool software, bool decided) {
    const std::uint32_t softwareMode =
        m_record.bCropDeskewPreferred ? vuro_mode::kSoftwareAfterCropDeskew : vuro_mode::kSoftware;
    m_record.dwVuroMode = software ? softwareMode : vuro_mode::kHardware;
    m_record.bVuroDecided = decided;
}

int OperatingModeChoice::ChooseAndOfferBuffers(bool software) {
    Choose(software, /*decided=*/true);
    m_record.bVuroBuffersAvailable = 1;
    return ErrorOf(m_settings.Write(key::kVuroBuffersAvailable, 1));
}

}  // namespace zyv
