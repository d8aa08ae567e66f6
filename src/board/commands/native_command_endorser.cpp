// CMD_SetNativeX: the endorser's settings.
#include <algorithm>

#include "board/commands/native_command.h"
#include "platform/host/setting_keys.h"
#include "ui/models/endorser_rules.h"

namespace zyv {
namespace {

// The values of "Zyvscsi.Endorser.Selection".
namespace selection {
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kFirstOfA = 1, kSecondOfA = 2;
constexpr std::uint32_t kFirstOfB = 4, kSecondOfB = 8;
}  // namespace selection

}  // namespace

// Once a batch's setup has gone to the scanner, endorser settings are accepted and ignored: sending them
// again would restart its page counter.
bool CMD_SetNativeX::IsEndorserFrozen() const {
    return InstanceRecord().bBatchActive && !InstanceRecord().bStartSeen;
}

bool CMD_SetNativeX::HasEndorser() {
    std::uint32_t counterBits = 0;
    return ReadVendorPageF0(counterBits, false);
}

bool CMD_SetNativeX::ApplyEndorseEnable(Setter operation, std::uint32_t first, std::uint32_t second,
                                        const BagValue& value, bool commit) {
    if (IsEndorserFrozen() || !IsNativeProcessing()) return true;
    if (value.GetDword() != 0) {
        const std::uint32_t selected = UiBag().Dword(key::kEndorserSelection);
        if (selected != selection::kNone && selected != first && selected != second) return false;
    }
    return CallScanner(operation, value, commit);
}

bool CMD_SetNativeX::ApplyEndorseEnableA(const BagValue& value, bool commit) {
    return ApplyEndorseEnable(&ExtendedDriver::SetEndorseEnableA, selection::kFirstOfA, selection::kSecondOfA,
                              value, commit);
}

bool CMD_SetNativeX::ApplyEndorseEnableB(const BagValue& value, bool commit) {
    return ApplyEndorseEnable(&ExtendedDriver::SetEndorseEnableB, selection::kFirstOfB, selection::kSecondOfB,
                              value, commit);
}

bool CMD_SetNativeX::ApplyEndorserSelectionA(const BagValue& value, bool commit) {
    return IsEndorserFrozen() || Forward(&ExtendedDriver::SetEndorserSelectionA, value, commit);
}

bool CMD_SetNativeX::ApplyEndorserSelectionB(const BagValue& value, bool commit) {
    return IsEndorserFrozen() || Forward(&ExtendedDriver::SetEndorserSelectionB, value, commit);
}

// Runs `native` for a scanner that composes its own endorser pages, `composed` for any other with an
// endorser.
template <class Native, class Composed>
bool CMD_SetNativeX::ApplyToEndorser(Native native, Composed composed) {
    if (IsEndorserFrozen()) return true;
    if (IsListed(feature::kEndorser)) return IsNativeProcessing() && native();
    return HasEndorser() && composed();
}

template <class Composed>
bool CMD_SetNativeX::ApplyToEndorser(Setter operation, const BagValue& value, bool commit,
                                     Composed composed) {
    return ApplyToEndorser([&] { return CallScanner(operation, value, commit); }, composed);
}

bool CMD_SetNativeX::SendEndorserCommand(bool commit) {
    EndorserCommandBlock& block = m_endorserCommand;
    return block.SendWhenComplete(commit, [&] {
        return m_owner.SendVendorC1(block.IsOn(), block.IsBack(), block.IsWide(), block.StartValue());
    });
}

bool CMD_SetNativeX::SendEaPacket(bool commit) {
    return m_eaPacket.SendWhenComplete(
        commit, [this] { return m_owner.SendData(m_eaPacket.Packet(), EaPacketBlock::kDataType, 0); });
}

bool CMD_SetNativeX::PrintsOnBack(std::uint32_t side) const {
    const bool hasFront = m_owner.GetCapability(Capability::Endorser) & endorser_side::kFront;
    switch (side) {
        case endorser_side::kBack: return true;
        case endorser_side::kEither: return !hasFront;
        case endorser_side::kNone: return !hasFront || m_endorserCommand.IsBack();  // the one to switch off
        default: return false;
    }
}

bool CMD_SetNativeX::ApplyEndorserEnable(const BagValue& value, bool commit) {
    const auto native = [&] {
        return UiBag().Dword(key::kEndorserSelection) == selection::kNone &&
               CallScanner(&ExtendedDriver::SetEndorserEnable, value, commit);
    };
    return ApplyToEndorser(native, [&] {
        const bool back = PrintsOnBack(value.GetDword());
        m_eaPacket.SetSide(back);
        m_endorserCommand.SetState(value.GetDword() != endorser_side::kNone, back);
        return SendEndorserCommand(commit);
    });
}

bool CMD_SetNativeX::ApplyPageIndexDigitCount(const BagValue& value, bool commit) {
    return ApplyToEndorser(&ExtendedDriver::SetPageIndexDigitCount, value, commit, [&] {
        m_endorserCommand.SetDigits(std::max(value.GetDword(), UiBag().Dword(key::kEaPageIndexMinDigits)));
        return SendEndorserCommand(commit);
    });
}

bool CMD_SetNativeX::ApplyPageIndexStartValue(const BagValue& value, bool commit) {
    return ApplyToEndorser(&ExtendedDriver::SetPageIndexStartValue, value, commit, [&] {
        m_endorserCommand.SetStartValue(value.GetDword());
        return SendEndorserCommand(commit);
    });
}

bool CMD_SetNativeX::ApplyPageIndexEnable(const BagValue& value, bool commit) {
    return ApplyToEndorser(&ExtendedDriver::SetPageIndexEnable, value, commit, [&] {
        const bool counterOn = m_eaPacket.SetCounterMode(value.GetDword());
        return !counterOn || SendEaPacket(commit);
    });
}

bool CMD_SetNativeX::ApplyPageIndexIncValue(const BagValue& value, bool commit) {
    const auto native = [&] {
        const std::uint32_t limit = std::max(UiBag().Dword(key::kEaPageIndexMaxStepSize), kMaxCounterStep);
        return m_pExtended->SetPageIndexIncValue(std::min(value.GetDword(), limit), commit);
    };
    return ApplyToEndorser(native, [&] {
        m_eaPacket.SetStep(value.GetDword());
        return SendEaPacket(commit);
    });
}

bool CMD_SetNativeX::ApplyPageIndexDigitWidth(const BagValue& value, bool commit) {
    const auto alreadyPassedOn = [] { return true; };  // by ApplyPageIndexDigitCount
    return ApplyToEndorser(alreadyPassedOn, [&] {
        m_eaPacket.SetDigits(value.GetDword());
        return SendEaPacket(commit);
    });
}

bool CMD_SetNativeX::ApplyTextOffsetTop(const BagValue& value, bool commit) {
    return ApplyToEndorser(&ExtendedDriver::SetTextOffsetTop, value, commit, [&] {
        m_eaPacket.SetTopOffset(value.GetDword());
        return SendEaPacket(commit);
    });
}

// The EA packet has no left offset.
bool CMD_SetNativeX::ApplyTextOffsetLeft(const BagValue& value, bool commit) {
    return ApplyToEndorser(&ExtendedDriver::SetTextOffsetLeft, value, commit, [] { return true; });
}

bool CMD_SetNativeX::ApplyCharRotation(const BagValue& value, bool commit) {
    return ApplyToEndorser(&ExtendedDriver::SetCharRotation, value, commit, [&] {
        m_eaPacket.SetRotation(value.GetDword());
        return SendEaPacket(commit);
    });
}

bool CMD_SetNativeX::ApplyFormatStringType(const BagValue& value, bool commit) {
    return ApplyToEndorser(&ExtendedDriver::SetFormatStringType, value, commit, [&] {
        m_eaPacket.SetTextWanted(value.GetDword() != 0);
        return true;
    });
}

bool CMD_SetNativeX::ApplyFormatString(const BagValue& value, bool commit) {
    const auto native = [&] { return m_pExtended->SetFormatString(value.GetString(), commit); };
    return ApplyToEndorser(native, [&] {
        m_eaPacket.SetText(value.GetString(), m_owner.GetCapability(Capability::FormatStringMax));
        return SendEaPacket(commit);
    });
}

}  // namespace zyv
