#include "board/commands/gamma_mapping.h"

#include <cmath>

#include "board/commands/packet_bits.h"
#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"

namespace zyv {
namespace {

constexpr std::uint8_t kPacketSize = 6;
constexpr std::uint32_t kNeutralValue = 127;
constexpr std::uint32_t kClarityContrast = 101;

// The host's 0 to 255 become -100 to 100, in two's complement.
std::uint32_t GammaStep(std::uint32_t value) {
    const float fraction = static_cast<float>(static_cast<std::int32_t>(value)) / 256;
    const auto centred = static_cast<float>(double{fraction} * 100 - double{49.8F});
    return static_cast<std::uint32_t>(std::lround(centred * 2));
}

}  // namespace

CMD_GammaMappX::CMD_GammaMappX(BoardOwner& owner) : CMD_BpZyvan(owner) { InitPacket(); }

int CMD_GammaMappX::ApplySetting(const std::string& key, const BagValue& value) {
    using Self = CMD_GammaMappX;
    static constexpr Registration<Self> kHandlers[] = {
        {key::kGrayscaleLutGamma, &Self::SetGrayscaleGammaStep},
        {key::kColorLutGamma, &Self::SetColorGammaStep},
        {key::kGlobalThreshold, &Self::SetBrightnessStep},
        {key::kGrayscaleLutBrightness, &Self::SetBrightnessStep},
        {key::kColorLutBrightness, &Self::SetBrightnessStep},
        {key::kEdgeThreshold, &Self::SetContrastStep},
        {key::kGrayscaleLutContrast, &Self::SetContrastStep},
        {key::kColorLutContrast, &Self::SetContrastStep},
    };
    return RunHandlers(kHandlers, key, FeatureStatus::Reset, value.GetDword());
}

void CMD_GammaMappX::InitPacket() {
    m_steps = {};
    SetGrayscaleGammaStep(kNeutralValue, false);
    SetColorGammaStep(kNeutralValue, false);
    SetContrastStep(kNeutralValue, false);
    SetBrightnessStep(kNeutralValue, true);
}

// The board has one gamma step for grey and colour; the scanner keeps the two apart.
bool CMD_GammaMappX::SetGammaStep(std::uint32_t value, bool colour, bool commit) {
    if (IsListedWithoutReset(feature::kBoardGammaMapping)) {
        return m_pExtended && m_pExtended->SetWindowGammaByte(value, commit);
    }
    const std::uint32_t step = GammaStep(value);
    m_bPending |= StoreCompared(m_steps.gamma, kLowByte, step);
    if (m_pExtended && colour) m_pExtended->SetColorGamma(step, commit);
    if (m_pExtended && !colour) m_pExtended->SetGrayscaleGamma(step, commit);
    return Commit(commit);
}

bool CMD_GammaMappX::SetContrastStep(std::uint32_t value, bool commit) {
    const std::uint32_t step = NeedsClarityContrast() ? kClarityContrast : value;
    m_bPending |= StoreCompared(m_steps.contrast, kLowByte, step);
    if (m_pExtended) m_pExtended->SetContrastStep(step, commit);
    return Commit(commit);
}

bool CMD_GammaMappX::SetBrightnessStep(std::uint32_t value, bool commit) {
    m_bPending |= StoreCompared(m_steps.brightness, kLowByte, value);
    if (m_pExtended) m_pExtended->SetBrightnessStep(value, commit);
    return Commit(commit);
}

bool CMD_GammaMappX::NeedsClarityContrast() const {
    const QMDSpec& record = InstanceRecord();
    return UiBag().Dword(key::kCBinarizeDoAdvClarityBool) && ScansBitonal(record) &&
           (StartsWithNoCase(TextOf(record.szModelDesc), "Fi-4860C") ||
            StartsWithNoCase(TextOf(record.szMakeDesc), make_name::kCanon));
}

bool CMD_GammaMappX::Commit(bool commit) {
    const std::uint8_t packet[kPacketSize] = {
        kPacketSize,   board_packet::kMarker, board_packet::kGammaMapping,
        m_steps.gamma, m_steps.contrast,      m_steps.brightness};
    return !commit || Send(packet, m_bPending);
}

}  // namespace zyv
