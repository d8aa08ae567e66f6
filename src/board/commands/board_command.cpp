#include "board/commands/board_command.h"

#include <algorithm>
#include <array>

namespace zyv {
namespace {

constexpr std::size_t kStatusReplySize = 4;

struct BoardStatus {
    int boardStatus;
    int hostCode;
};

constexpr BoardStatus kBoardStatuses[] = {
    {0x00, status::kOk},
    {0xD0, status::kImageTransferError},
    {0xD1, status::kBoardStatusD1},
    {0xD2, status::kBoardStatusD2},
    {0xD3, status::kBoardStatusD3},
    {0xD4, status::kBoardStatusD4},
    {0xD5, status::kBoardStatusD5},
};

}  // namespace

CMD_BpZyvan::CMD_BpZyvan(BoardOwner& owner)
    : m_owner(owner),
      m_pExtended(owner.m_bNativeProcessing ? static_cast<ExtendedDriver*>(&owner) : nullptr) {
    m_featureCodes.Build(owner.m_nFeatureMode);
}

int CMD_BpZyvan::ApplySetting(const std::string& /*key*/, const BagValue& /*value*/) {
    return status::kNotHandled;
}

int CMD_BpZyvan::TranslateBoardStatus(int boardStatus) {
    for (const BoardStatus& row : kBoardStatuses) {
        if (row.boardStatus == boardStatus) return row.hostCode;
    }
    return status::kBoardFailure;
}

bool CMD_BpZyvan::Send(ConstBytes packet, bool& pending) {
    if (!pending) return true;
    if (!Transmit(packet)) return false;
    if (ReadStatus()) pending = false;
    return true;
}

bool CMD_BpZyvan::ReadStatus() {
    std::array<std::uint8_t, kStatusReplySize> reply;
    return ReadBoardReply(reply) && IsGoodBoardReply(reply);
}

bool CMD_BpZyvan::ReadBoardReply(Bytes reply) {
    std::ranges::fill(reply, 0);
    std::uint32_t received = 0;
    return m_owner.ReadData(reply, received, board_data::kReply, 0, true);
}

bool CMD_BpZyvan::IsListed(std::uint32_t code) {
    m_nFeatureStatus = feature_status::kQuery;
    return IsListedWithoutReset(code);
}

bool CMD_BpZyvan::IsListedWithoutReset(std::uint32_t code) {
    return m_featureCodes.Contains(m_nFeatureStatus, code) && m_nFeatureStatus == feature_status::kNative;
}

void CMD_BpZyvan::BeginHandler(FeatureStatus featureStatus) {
    if (featureStatus == FeatureStatus::Reset) m_nFeatureStatus = feature_status::kQuery;
    m_owner.ClearLastError();
}

// A handler that fails without a device error has merely declined the value, which counts as done.
int CMD_BpZyvan::StatusOfFailedHandler() {
    const int result = m_owner.MapLastError();
    return result == status::kOk || result == status::kUnitAttention ? result : status::kNotHandled;
}

}  // namespace zyv
