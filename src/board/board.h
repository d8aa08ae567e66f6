// Board: what the parts of the board adapter share. That is the driver, its command objects and the side
// in process.
#pragma once

#include <memory>
#include <source_location>

#include "board/commands/control.h"
#include "board/commands/gamma_mapping.h"
#include "board/commands/native_command.h"
#include "board/commands/post_process.h"
#include "board/commands/scan_complete.h"
#include "board/commands/set_setting.h"
#include "board/commands/set_warning.h"

namespace zyv {

class Board {
public:
    static constexpr char kAssertionUnit[] = "bpzyvansv";

    explicit Board(BoardOwner& driver) : m_driver(driver) {}

    // Replaces the command objects by new ones, which send their defaults.
    void CreateCommands();
    void DeleteCommands();
    // After a unit attention the board has forgotten everything, so each command starts afresh.
    void ResetBoardCommands();

    // These report a missing object to the host, and answer null.
    using Where = std::source_location;
    CMD_ScanComplR* ScanComplete(Where where = Where::current()) const;
    CMD_SetSettngX* SetSetting(Where where = Where::current()) const;
    CMD_SetNativeX* SetNative(Where where = Where::current()) const;

    QMDSpec& Record() const { return *m_driver.m_lpQMDSpec; }
    host::Bag UiBag() const { return UserSettings(Record()); }
    bool Has(Capability id) const { return m_driver.Has(id); }
    bool MakeIsCanon() const;

    BoardOwner& m_driver;
    Side m_dwCurrentSide = Side::Front;

    // Null until the source is open.
    std::unique_ptr<CMD_SetSettngX> m_pcmdSetSetting;
    std::unique_ptr<CMD_ZyvanCntlX> m_pcmdControl;
    std::unique_ptr<CMD_SetNativeX> m_pcmdSetNative;
    std::unique_ptr<CMD_ScanComplR> m_pcmdScanComplete;
    std::unique_ptr<CMD_GammaMappX> m_pcmdGammaMapping;
    std::unique_ptr<ZyvVybQZAPostProcess> m_pPostProcess;
    std::unique_ptr<CMD_SetWarninX> m_pcmdSetWarning;
};

// The key of the adapter's maps.
inline std::string FullKey(const AttributeKey& key) { return std::string(key.name).append(key.attribute); }

}  // namespace zyv
