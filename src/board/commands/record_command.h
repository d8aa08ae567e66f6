// RecordCommand: a command whose packet is a run of setting records, those put since the last send.
#pragma once

#include <bitset>
#include <vector>

#include "board/commands/board_command.h"

namespace zyv {

struct SettingRecord {
    std::uint8_t id = 0;
    std::uint16_t value = 0;
};

class RecordCommand : public CMD_BpZyvan {
protected:
    RecordCommand(BoardOwner& owner, std::uint8_t commandId) : CMD_BpZyvan(owner), m_commandId(commandId) {}

    // Drops the waiting records and leaves the packet pending.
    void ResetPacket();
    // Replaces a waiting record of the same id in place.
    void PutRecord(const SettingRecord& record);
    // How a handler ends: puts its record and, with `commit`, sends.
    bool PutAndCommit(const SettingRecord& record, bool commit);

    bool m_bPending = false;

private:
    // Empties the buffer whatever the outcome.
    bool SendRecords();

    const std::uint8_t m_commandId;
    std::vector<SettingRecord> m_waiting;
    // The ids whose latest value the board may never have got.
    std::bitset<256> m_unconfirmed;
};

}  // namespace zyv
