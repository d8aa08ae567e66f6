#include "board/commands/set_warning.h"

#include "board/commands/packet_bits.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

// The deltas count outwards from the two middle values of a byte.
constexpr std::uint32_t kLowerBase = 128;
constexpr std::uint32_t kUpperBase = 127;
constexpr std::uint32_t kDefaultDelta = 128;
constexpr std::uint32_t kTrapOffUpperDelta = 255;
constexpr std::uint32_t kTrapOffLowerDelta = 0;

}  // namespace

CMD_SetWarninX::CMD_SetWarninX(BoardOwner& owner) : RecordCommand(owner, board_packet::kWarnings) {
    InitPacket();
}

int CMD_SetWarninX::ApplySetting(const std::string& key, const BagValue& value) {
    using Self = CMD_SetWarninX;
    static constexpr Registration<Self> kHandlers[] = {
        {{key::kContrastBaselineBrightness, attribute::kTrapLowerDelta}, &Self::SetBrightnessLowerDelta},
        {{key::kContrastBaselineBrightness, attribute::kTrapUpperDelta}, &Self::SetBrightnessUpperDelta},
        {{key::kContrastBaselineContrast, attribute::kTrapLowerDelta}, &Self::SetContrastLowerDelta},
        {{key::kContrastBaselineContrast, attribute::kTrapUpperDelta}, &Self::SetContrastUpperDelta},
        {key::kTrapContrastLowEnable, &Self::SetContrastLowTrap},
        {key::kTrapBrightnessLowEnable, &Self::SetBrightnessLowTrap},
    };
    return RunHandlers(kHandlers, key, FeatureStatus::Keep, value.GetDword());
}

void CMD_SetWarninX::InitPacket() {
    m_records = {};
    ResetPacket();
    SetContrastLowerDelta(kDefaultDelta, false);
    SetContrastUpperDelta(kDefaultDelta, false);
    SetBrightnessLowerDelta(kDefaultDelta, false);
    SetBrightnessUpperDelta(kDefaultDelta, false);
    SetRecord(m_records.record11, 1, true);
}

bool CMD_SetWarninX::SetContrastLowerDelta(std::uint32_t delta, bool commit) {
    return SetRecord(m_records.contrastLower, kLowerBase - delta, commit);
}

bool CMD_SetWarninX::SetContrastUpperDelta(std::uint32_t delta, bool commit) {
    return SetRecord(m_records.contrastUpper, kUpperBase + delta, commit);
}

bool CMD_SetWarninX::SetBrightnessLowerDelta(std::uint32_t delta, bool commit) {
    return SetRecord(m_records.brightnessLower, kLowerBase - delta, commit);
}

bool CMD_SetWarninX::SetBrightnessUpperDelta(std::uint32_t delta, bool commit) {
    return SetRecord(m_records.brightnessUpper, kUpperBase + delta, commit);
}

// A trap that is on keeps the limits that its deltas gave it.
bool CMD_SetWarninX::SetContrastLowTrap(std::uint32_t on, bool commit) {
    if (on) return commit;
    return SetContrastUpperDelta(kTrapOffUpperDelta, commit) &&
           SetContrastLowerDelta(kTrapOffLowerDelta, commit);
}

bool CMD_SetWarninX::SetBrightnessLowTrap(std::uint32_t on, bool commit) {
    if (on) return commit;
    return SetBrightnessUpperDelta(kTrapOffUpperDelta, commit) &&
           SetBrightnessLowerDelta(kTrapOffLowerDelta, commit);
}

bool CMD_SetWarninX::SetRecord(SettingRecord& record, std::uint32_t value, bool commit) {
    m_bPending |= StoreCompared(record.value, kWholeWord, value);
    return PutAndCommit(record, commit);
}

}  // namespace zyv
