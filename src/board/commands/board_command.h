// CMD_BpZyvan: the base of the board's command objects. It carries their packets, runs the handlers of a
// setting, and decides whether the board or the scanner itself performs a function.
#pragma once

#include <string>
#include <string_view>

#include "board/commands/board_protocol.h"
#include "drivers/extended/zyv_scsi_ext.h"
#include "framework/cleanup/source_rex_qmd.h"

namespace zyv {

// Only the image-cleanup sources have a board.
using BoardOwner = Fujitsu<SourceREXQMD>;
using ExtendedDriver = ZyvSCSIExt<SourceREXQMD>;

// A key as the commands are offered it: a setting name followed directly by an attribute name.
struct AttributeKey {
    constexpr AttributeKey(const char* settingName, const char* attributeName = attribute::kValue)
        : name(settingName), attribute(attributeName) {}

    constexpr bool Matches(std::string_view key) const {
        return key.starts_with(name) && key.substr(name.size()) == attribute;
    }

    std::string_view name;
    std::string_view attribute;
};

// One row of a command's handler table. Without `commit` a handler only edits; with it, it also sends what
// is pending. The cause of a false answer is the owner's last error index.
template <class Command, class Argument = std::uint32_t>
struct Registration {
    AttributeKey key;
    bool (Command::*handler)(Argument value, bool commit);
};

class CMD_BpZyvan {
public:
    explicit CMD_BpZyvan(BoardOwner& owner);
    CMD_BpZyvan(const CMD_BpZyvan&) = delete;
    CMD_BpZyvan& operator=(const CMD_BpZyvan&) = delete;
    virtual ~CMD_BpZyvan() = default;

    void InitFeatureCodes(int driverFamily) { m_featureCodes.Build(driverFamily); }

    // status::kOk, kUnitAttention, or kNotHandled for an unknown key and for any other failure.
    [[nodiscard]] virtual int ApplySetting(const std::string& key, const BagValue& value);

    static int TranslateBoardStatus(int boardStatus);
    bool IsNativeProcessing() const { return m_pExtended != nullptr; }

protected:
    // Transmits a pending packet. One that the board does not confirm stays pending, and that is no failure.
    bool Send(ConstBytes packet, bool& pending);
    bool Transmit(ConstBytes packet) { return m_owner.SendData(packet, board_data::kPacket, 0); }
    bool ReadStatus();
    // Zeroes the buffer and fills it with the board's next reply.
    bool ReadBoardReply(Bytes reply);

    // The feature test: whether the scanner family performs the function itself.
    bool IsListed(std::uint32_t code);
    // The same on the status that the last test left: only an undecided one lets a code count as listed.
    bool IsListedWithoutReset(std::uint32_t code);

    // What the dispatch does with the feature status before each handler.
    enum class FeatureStatus { Reset, Keep };

    // Calls `run` for each row whose `key` matches, in the table's order, until one leaves a device error.
    template <class Rows, class Run>
    [[nodiscard]] int Dispatch(const Rows& rows, std::string_view key, FeatureStatus featureStatus, Run run) {
        int result = status::kNotHandled;
        for (const auto& row : rows) {
            if (!row.key.Matches(key)) continue;
            BeginHandler(featureStatus);
            result = run(row) ? status::kOk : StatusOfFailedHandler();
            if (result != status::kOk) break;
        }
        return result;
    }
    // The dispatch over a table of Registration rows.
    template <class Command, class Argument, std::size_t N, class Value>
    [[nodiscard]] int RunHandlers(const Registration<Command, Argument> (&rows)[N], std::string_view key,
                                  FeatureStatus featureStatus, const Value& value) {
        return Dispatch(rows, key, featureStatus, [&](const Registration<Command, Argument>& row) {
            return (static_cast<Command*>(this)->*row.handler)(value, true);
        });
    }

    QMDSpec& InstanceRecord() const { return *m_owner.m_lpQMDSpec; }
    host::Bag UiBag() const { return UserSettings(InstanceRecord()); }
    bool Has(Capability id) const { return m_owner.Has(id); }
    bool ScansRawColor() const {
        return ScansTrueColor(InstanceRecord()) && m_owner.GetCompression() == compression::kNone;
    }

    BoardOwner& m_owner;
    // The owner when it is an extended driver, else null: the native switch.
    ExtendedDriver* const m_pExtended;

private:
    void BeginHandler(FeatureStatus featureStatus);
    int StatusOfFailedHandler();

    FeatureCodeList m_featureCodes;
    int m_nFeatureStatus = feature_status::kQuery;
};

}  // namespace zyv
