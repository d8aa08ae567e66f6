/*
 * Passes a value straight to its receivers if its key belongs to no group; a grouped value is held
 * in SettingGroupMap until the last member has arrived and the group's validator has accepted the
 * set. The accepted values then go through SetAttribute a second time, with m_bFlushingGroups set,
 * and reach the commands. BuildSettingRouteMap must run first, since without routes a key is
 * answered with kNotHandled.
 */
#include "board/setting_dispatch.h"

#include <algorithm>
#include <new>

#include "platform/set_on_exit.h"

namespace zyv {

int SettingDispatch::BuildSettingRouteMap() {
    // The prefetch thread reads through the old scan-complete command.
    if (const int result = m_board.m_driver.WaitForPrefetchThread()) return result;

    // The routes are bare pointers to the commands that are about to be replaced, so they go
    // first.
    SettingRouteMap.clear();
    SettingGroupMap.clear();
    try {
        m_board.CreateCommands();
        SettingRoutes routes = RouteSettings(m_board);
        SettingGroupMap = GroupSettings();
        // Filled last and by a move: an allocation that fails above leaves this map empty, so no
        // key leads to a deleted command.
        SettingRouteMap = std::move(routes);
    } catch (const std::bad_alloc&) {
        m_board.DeleteCommands();
        return status::kOutOfMemory;
    }
    return status::kOk;
}

int SettingDispatch::SetAttribute(const std::string& key, const BagValue& value) {
    const auto [first, last] = SettingRouteMap.equal_range(key);
    if (first == last) return status::kNotHandled;

    const bool direct = m_bFlushingGroups || !SettingGroupMap.contains(key);
    for (auto route = first; route != last; ++route) {
        const int result = direct ? route->second->ApplySetting(key, value) : HoldOrReplay(key, value);
        if (result == status::kUnitAttention) m_board.ResetBoardCommands();
        if (result != status::kOk) return result;
    }
    return status::kOk;
}

int SettingDispatch::HoldOrReplay(const std::string& key, const BagValue& value) {
    bool flush = false;
    if (const int result = ApplyGroupedSetting(key, value, flush)) return result;
    if (!flush) return status::kOk;

    // Without the flag SetAttribute would hold each replayed value again instead of sending it.
    m_bFlushingGroups = true;
    const SetOnExit flushed(m_bFlushingGroups, false);
    return FlushDeferredSettings();
}

int SettingDispatch::ApplyGroupedSetting(const std::string& key, const BagValue& value, bool& flush) {
    GroupEntry& arrived = SettingGroupMap.at(key);
    arrived.m_Value = value;
    arrived.m_bChanged = true;

    const std::uint32_t groupId = arrived.m_dwGroupID;
    flush = std::ranges::all_of(SettingGroupMap, [groupId](const auto& keyed) {
        return keyed.second.m_dwGroupID != groupId || keyed.second.m_bChanged;
    });
    // A rejected group keeps its values and changed marks, so the next value for one of its
    // members has it validated again at once.
    return !flush || ValidateGroup(m_board, SettingGroupMap, groupId) ? status::kOk
                                                                      : status::kInvalidArgument;
}

int SettingDispatch::FlushDeferredSettings() {
    for (auto& [key, entry] : SettingGroupMap) {
        if (!entry.IsValidated()) continue;
        const int result = SetAttribute(key, entry.m_Value);
        // Only after the call, which still reads entry.m_Value.
        entry.MakeIdle();
        if (result == status::kUnitAttention) DropValidatedSettings();
        // A value that is not handled does not hold back the rest.
        if (result != status::kOk && result != status::kNotHandled) return result;
    }
    return status::kOk;
}

// The source is about to send every setting again. Entries left over would complete their group too
// early, and its validator would work on its own output.
void SettingDispatch::DropValidatedSettings() {
    for (auto& [key, entry] : SettingGroupMap) {
        if (entry.IsValidated()) entry.MakeIdle();
    }
}

}  // namespace zyv
