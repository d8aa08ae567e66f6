#include "drivers/feature_code_list.h"

#include <algorithm>

namespace zyv {
namespace {

// Bit n stands for feature mode n.
constexpr unsigned kFujitsu = 1 << 0, kMode1 = 1 << 1, kExtended = 1 << 3;
constexpr int kLastMode = 3;

struct Listing {
    std::uint32_t code;
    unsigned modes;
};

constexpr Listing kListings[] = {
    {feature::kInquiryPageF0, kExtended},
    {feature::kInquiryPageF1, kFujitsu | kMode1},
    {feature::kWindowVendorArea, kMode1 | kExtended},
    {feature::kModePage3C, kMode1 | kExtended},
    {feature::kModePage39, kMode1 | kExtended},
    {feature::kBoardFirmwareId, kMode1 | kExtended},
    {feature::kEndorser, kMode1 | kExtended},
    {feature::kSendType88, kFujitsu | kMode1 | kExtended},
    {feature::kWindowJpeg, kMode1 | kExtended},
    {feature::kBoardSettingsRecord9, kMode1 | kExtended},
    {feature::kBoardCropRequest, kMode1 | kExtended},
    {feature::kScanCompleteRecord, kMode1 | kExtended},
    {feature::kWindowFunctions, kFujitsu},
    {feature::kReadType01, kFujitsu},
};

}  // namespace

void FeatureCodeList::Build(int mode) {
    m_flags.clear();
    if (mode < 0 || mode > kLastMode) return;
    for (const Listing& listing : kListings) {
        if (listing.modes & 1u << mode) SetFlag(listing.code, false);
    }
}

bool FeatureCodeList::Contains(int& status, std::uint32_t code) const {
    if (!Contains(code)) {
        status = feature_status::kNotListed;
        return false;
    }
    status = status == feature_status::kQuery ? feature_status::kNative : feature_status::kListed;
    return true;
}

void FeatureCodeList::SetAllFlags(bool flag) {
    for (auto& entry : m_flags) entry.second = flag;
}

bool FeatureCodeList::AllFlagged(bool clear) {
    if (!std::ranges::all_of(m_flags, [](const auto& entry) { return entry.second; })) return false;
    if (clear) SetAllFlags(false);
    return true;
}

}  // namespace zyv
