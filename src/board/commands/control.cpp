#include "board/commands/control.h"

#include <array>

#include "board/commands/packet_bits.h"
#include "platform/host/setting_keys.h"

namespace zyv {
namespace {

constexpr std::uint8_t kPacketSize = 8;

// The control byte.
constexpr std::uint8_t kFixedBits = 0x06;
constexpr BitField kCropEnable = PacketBits(3);
constexpr BitField kCropCapable = PacketBits(4);
constexpr BitField kStopCode = PacketBits(5, 2);
constexpr BitField kCropCapableCopy = PacketBits(7);

// By "QC_stop_mode"; any other mode has the code 0.
constexpr std::uint32_t kStopCodes[] = {2, 0, 3, 1};
constexpr std::uint32_t kDefaultStopMode = 1;

}  // namespace

CMD_ZyvanCntlX::CMD_ZyvanCntlX(BoardOwner& owner) : CMD_BpZyvan(owner) { InitPacket(); }

int CMD_ZyvanCntlX::ApplySetting(const std::string& key, const BagValue& value) {
    using Self = CMD_ZyvanCntlX;
    static constexpr Registration<Self> kHandlers[] = {
        {key::kAutoCrop, &Self::SetCropEnable},
        {key::kAutoCrop, &Self::SetCropCapable},
        {key::kQcStopMode, &Self::SetQcStopMode},
    };
    return RunHandlers(kHandlers, key, FeatureStatus::Keep, value.GetDword());
}

void CMD_ZyvanCntlX::InitPacket() {
    m_control = kFixedBits;
    m_bPending = true;
    SetCropEnable(0, false);
    SetCropCapable(0, false);
    SetQcStopMode(kDefaultStopMode, true);
}

bool CMD_ZyvanCntlX::IsCropRequested() {
    if (IsListed(feature::kBoardCropRequest)) return m_pExtended && m_pExtended->IsAutoCropEnabled();
    if (!kCropEnable.Extract(m_control)) return false;
    // What the device cannot crop is left to the host.
    if (!Has(Capability::AutoCrop)) return true;
    if (ScansTrueColor(InstanceRecord()) && !Has(Capability::SizeDetection)) return true;
    return kCropCapable.Extract(m_control);
}

bool CMD_ZyvanCntlX::SetCropEnable(std::uint32_t value, bool commit) {
    std::uint32_t crop = CropValue(value);
    if (!TellScanner(crop, commit)) return false;

    if (ScansRawColor()) crop = 0;
    m_bPending |= StoreCompared(m_control, kCropEnable, crop);
    return Commit(commit);
}

bool CMD_ZyvanCntlX::SetCropCapable(std::uint32_t value, bool commit) {
    std::uint32_t crop = CropValue(value);
    if (!TellScanner(crop, commit)) return false;

    const Capability needed =
        ScansTrueColor(InstanceRecord()) ? Capability::SizeDetection : Capability::AutoCrop;
    if (ScansRawColor() || !Has(needed)) crop = 0;
    m_bPending |= StoreCompared(m_control, kCropCapable, crop);
    m_bPending |= StoreCompared(m_control, kCropCapableCopy, crop);
    return Commit(commit);
}

bool CMD_ZyvanCntlX::SetQcStopMode(std::uint32_t mode, bool commit) {
    m_bPending |= StoreCompared(m_control, kStopCode, mode < std::size(kStopCodes) ? kStopCodes[mode] : 0);
    return Commit(commit);
}

// The device crops only a page that it has deskewed by its edges.
std::uint32_t CMD_ZyvanCntlX::CropValue(std::uint32_t value) const {
    const host::Bag settings = UiBag();
    if (!settings) return value;
    const bool allowed = settings.Dword(key::kAutoDeskew) && !settings.Dword(key::kAutoDeskewContent) &&
                         settings.Dword(key::kAutoCrop);
    return allowed ? value : 0;
}

bool CMD_ZyvanCntlX::TellScanner(std::uint32_t crop, bool commit) {
    return !IsListed(feature::kBoardCropRequest) || !m_pExtended || m_pExtended->SetAutoCrop(crop, commit);
}

bool CMD_ZyvanCntlX::Commit(bool commit) {
    const std::array<std::uint8_t, kPacketSize> packet{kPacketSize, board_packet::kMarker,
                                                       board_packet::kControl, m_control};
    return !commit || Send(packet, m_bPending);
}

}  // namespace zyv
