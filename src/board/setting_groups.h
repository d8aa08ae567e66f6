// Settings that only make sense together. Each waits until its whole group has arrived, and the group's
// validator has adjusted the values.
#pragma once

#include <map>
#include <string>

#include "board/board.h"

namespace zyv {

struct GroupEntry {
    std::uint32_t m_dwGroupID = 0;  // 0 is no group
    BagValue m_Value{0u};
    bool m_bValid = false;    // the validator has let it go out
    bool m_bChanged = false;  // a value has arrived since it last went out

    bool IsValidated() const { return m_bChanged && m_bValid; }
    void MakeIdle() { *this = {.m_dwGroupID = m_dwGroupID}; }
};

// By full key: the entries of all groups, or the copy of one group that its validator works on.
using GroupEntries = std::map<std::string, GroupEntry>;

inline GroupEntry& EntryOf(GroupEntries& entries, const AttributeKey& key) { return entries[FullKey(key)]; }
void MarkAllValid(GroupEntries& entries);

// Every grouped setting, idle.
GroupEntries GroupSettings();

// Has the validator of a group work on a copy of its entries, and keeps the copy unless it is rejected.
[[nodiscard]] bool ValidateGroup(const Board& board, GroupEntries& entries, std::uint32_t groupId);

}  // namespace zyv
