#include "board/commands/record_command.h"

#include <algorithm>

namespace zyv {
namespace {

constexpr std::size_t kRecordSize = 3;

}  // namespace

void RecordCommand::ResetPacket() {
    m_waiting.clear();
    m_unconfirmed.reset();
    m_bPending = true;
}

void RecordCommand::PutRecord(const SettingRecord& record) {
    // The handler compared with a value that was stored, but not necessarily delivered.
    if (m_unconfirmed[record.id]) m_bPending = true;

    const auto earlier = std::ranges::find(m_waiting, record.id, &SettingRecord::id);
    if (earlier == m_waiting.end()) {
        m_waiting.push_back(record);
    } else {
        *earlier = record;
    }
}

bool RecordCommand::PutAndCommit(const SettingRecord& record, bool commit) {
    PutRecord(record);
    return !commit || SendRecords();
}

bool RecordCommand::SendRecords() {
    const auto length = static_cast<std::uint8_t>(board_packet::kHeaderSize + kRecordSize * m_waiting.size());
    std::vector<std::uint8_t> packet{length, board_packet::kMarker, m_commandId};
    for (const SettingRecord& record : m_waiting) {
        packet.push_back(record.id);
        packet.push_back(static_cast<std::uint8_t>(record.value));
        packet.push_back(static_cast<std::uint8_t>(record.value >> 8));
    }

    const bool sent = Send(packet, m_bPending);
    for (const SettingRecord& record : m_waiting) m_unconfirmed[record.id] = m_bPending;
    m_waiting.clear();
    return sent;
}

}  // namespace zyv
