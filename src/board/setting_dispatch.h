// SettingDispatch: carries a host setting to its command objects, at once or with the rest of its group.
#pragma once

#include "board/setting_groups.h"
#include "board/setting_routes.h"

namespace zyv {

class SettingDispatch {
public:
    explicit SettingDispatch(Board& board) : m_board(board) {}

    // Creates the board's command objects afresh. After a failure no setting has a route.
    [[nodiscard]] int BuildSettingRouteMap();
    // Stops at the first receiver that does not take the value.
    [[nodiscard]] int SetAttribute(const std::string& key, const BagValue& value);

private:
    [[nodiscard]] int HoldOrReplay(const std::string& key, const BagValue& value);
    // `flush` says that the key's group is complete.
    [[nodiscard]] int ApplyGroupedSetting(const std::string& key, const BagValue& value, bool& flush);
    [[nodiscard]] int FlushDeferredSettings();
    void DropValidatedSettings();

    Board& m_board;
    SettingRoutes SettingRouteMap;
    GroupEntries SettingGroupMap;
    bool m_bFlushingGroups = false;
};

}  // namespace zyv
