#include "board/commands/post_process.h"

#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

constexpr std::uint32_t kHundredths = 100;

struct SideRotation {
    std::uint32_t code;
    std::uint32_t degrees;
};
constexpr SideRotation kSideRotations[] = {{1, 270}, {2, 180}, {4, 90}};

}  // namespace

void ZyvVybQZAPostProcess::RegisterKeys() {
    if (!Has(Capability::PolarRotation)) m_bTakesRotation = true;
    if (!Has(Capability::Clip)) m_bTakesClip = true;
}

std::uint32_t* ZyvVybQZAPostProcess::StoredValueOf(std::string_view settingKey) {
    using attribute::kBackSide, attribute::kFrontSide;
    const struct {
        bool taken;
        AttributeKey key;
        std::uint32_t* value;
    } rows[] = {
        {m_bTakesRotation, {key::kPolarRotateAngle}, &m_dwPolarAngle},
        {m_bTakesRotation, {key::kDriverLevelRotateFrontAngle}, &m_front.rotationCode},
        {m_bTakesRotation, {key::kDriverLevelRotateBackAngle}, &m_back.rotationCode},
        {m_bTakesClip, {key::kClipEnable, kFrontSide}, &m_front.clipEnable},
        {m_bTakesClip, {key::kClipTop, kFrontSide}, &m_front.clip.top},
        {m_bTakesClip, {key::kClipLeft, kFrontSide}, &m_front.clip.left},
        {m_bTakesClip, {key::kClipWidth, kFrontSide}, &m_front.clip.width},
        {m_bTakesClip, {key::kClipHeight, kFrontSide}, &m_front.clip.height},
        {m_bTakesClip, {key::kClipEnable, kBackSide}, &m_back.clipEnable},
        {m_bTakesClip, {key::kClipTop, kBackSide}, &m_back.clip.top},
        {m_bTakesClip, {key::kClipLeft, kBackSide}, &m_back.clip.left},
        {m_bTakesClip, {key::kClipWidth, kBackSide}, &m_back.clip.width},
        {m_bTakesClip, {key::kClipHeight, kBackSide}, &m_back.clip.height},
    };
    for (const auto& row : rows) {
        if (row.taken && row.key.Matches(settingKey)) return row.value;
    }
    return nullptr;
}

int ZyvVybQZAPostProcess::ApplySetting(const std::string& settingKey, const BagValue& value) {
    std::uint32_t* const stored = StoredValueOf(settingKey);
    if (!stored) return status::kNotHandled;
    *stored = value.GetDword();
    return status::kOk;
}

bool ZyvVybQZAPostProcess::ApplyCrop(const ClipBox& box, host::ImageHandle image, bool colour, bool bitonal) {
    if (!bitonal && ScannerCrops(colour)) return false;
    return Clip(image, box);
}

bool ZyvVybQZAPostProcess::ApplyPolarRotation(host::ImageHandle image) {
    if (Has(Capability::PolarRotation) || m_dwPolarAngle == 0) return false;
    return Rotate(image, m_dwPolarAngle / kHundredths);
}

// A side that is neither front nor back has no settings of its own: it is clipped to an empty box.
bool ZyvVybQZAPostProcess::ApplySideClip(Side side, const ClipBox* box, host::ImageHandle image) {
    const SideSettings* const settings = SettingsOf(side);
    if (Has(Capability::Clip) || (settings && settings->clipEnable == 0)) return false;
    return Clip(image, box ? *box : settings ? settings->clip : ClipBox{});
}

// Any side but the front turns by the back's code.
bool ZyvVybQZAPostProcess::ApplySideRotation(Side side, host::ImageHandle image) {
    const SideSettings* const settings = SettingsOf(side);
    if (Has(Capability::PolarRotation) || (settings && settings->rotationCode == 0) || image == 0)
        return false;
    const std::uint32_t code = (side == Side::Front ? m_front : m_back).rotationCode;
    for (const SideRotation& rotation : kSideRotations) {
        if (rotation.code == code) return Rotate(image, rotation.degrees);
    }
    return true;
}

bool ZyvVybQZAPostProcess::ScannerCrops(bool colour) const {
    if (colour) return Has(Capability::SizeDetectionByScanner) || Has(Capability::SizeDetection);
    return Has(Capability::AutoCrop) && Has(Capability::AutoCropByScanner);
}

bool ZyvVybQZAPostProcess::Clip(host::ImageHandle image, const ClipBox& box) {
    return image != 0 && m_owner.ClipImage(image, box) == status::kOk;
}

bool ZyvVybQZAPostProcess::Rotate(host::ImageHandle image, std::uint32_t degrees) {
    return image != 0 && m_owner.RotateImage(image, degrees) == status::kOk;
}

}  // namespace zyv
