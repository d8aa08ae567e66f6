// The scanner itself: command bytes in, data and sense out. It knows nothing of threads or transports.
#pragma once

#include "scanner/bus.h"
#include "scanner/device/camera.h"
#include "scanner/device/endorser.h"
#include "scanner/device/feeder.h"
#include "scanner/device/records.h"
#include "scanner/device/window.h"

namespace rig::sim {

struct Answer {
    ByteView data;  // valid until the next command
    std::optional<Sense> sense;
    const char* violation = nullptr;
    std::optional<SideId> sideBegun;
};

class Device {
public:
    struct Condition {
        SideId at;
        Sense sense;
        int times;
    };

    // What a test arranges.
    struct Script {
        std::optional<std::pair<int, int>> imageLimit;
        bool reusePages = false;
        bool keepHistory = true;
        std::map<std::pair<int, Side>, SideResult> results;
        std::vector<Condition> conditions;
        Warnings warnings;
        std::array<Bytes, 2> iccProfiles{Bytes(128, 'F'), Bytes(128, 'B')};
        std::uint8_t boardRefusal = 0;
        int boardRefusalsLeft = 0;
    };

    // What a test can ask for.
    struct History {
        std::vector<DeliveredSide> delivered;
        int sides = 0;
        std::vector<Imprint> imprints;
        BoardValues board;
        int bufferReleases = 0;
    };

    explicit Device(Model model) : m_model(std::move(model)) {}

    Answer Execute(const bus::Command& command);
    // The command was failed from outside, without being carried out.
    void Interrupt(const bus::Command& command, const Sense& reported);
    // The driver was told that the side being read has ended.
    void EndTransfer();

    void Load(int sheets) { m_feeder.Load(sheets); }
    int SheetsLeft() const { return m_feeder.Sheets(); }
    void ClearCondition() { m_condition.reset(); }
    PageFormat Format(Side side) const;

    Script script;
    History history;

private:
    using Handler = Answer (Device::*)(const bus::Command&);
    enum class CommandSet { Both, Fujitsu, Extended };
    enum class BoardReply { Record, Status, Options };

    struct Transfer {
        DeliveredSide side;
        ByteView rest;
    };

    static Answer Refuse(const Sense& code, const char* violation) {
        return {.sense = code, .violation = violation};
    }
    static Answer Accept(bool wellFormed, const char* what);
    static Answer EndShort(ByteView data, const bus::Command& command, Sense code = {});
    Answer Give(Bytes data);
    bool Speaks(CommandSet set) const;

    // device.cpp
    Answer Inquiry(const bus::Command& command);
    Answer ModeSelect(const bus::Command& command);
    Answer SendDiagnostic(const bus::Command& command);
    Answer ReceiveDiagnostic(const bus::Command& command);
    Answer HardwareStatus(const bus::Command& command);
    Answer SetEndorser(const bus::Command& command);
    Answer SendEndorserFormat(const bus::Command& command);
    Answer SendGamma(const bus::Command& command);
    Answer Service(const bus::Command& command);

    // scanning.cpp
    Answer SetWindow(const bus::Command& command);
    Answer ObjectPosition(const bus::Command& command);
    Answer Scan(const bus::Command& command);
    Answer ReadImage(const bus::Command& command);
    Answer ReadPixelSize(const bus::Command& command);
    std::optional<Answer> BeginSide(Side side, std::uint8_t pass);
    std::optional<Answer> Feed(Side side);
    std::optional<Sense> TakeCondition();
    Answer OutOfTurn(const char* violation) const;
    void StopFeed(std::optional<Sense> reason = {});
    const Window* FindWindow(std::uint8_t id) const;
    const Window& WindowFor(SideId id) const;
    PageFormat FormatOf(const Window& window, int moreTurns) const;
    SideResult ResultFor(SideId id) const;

    // board.cpp
    Answer SendBoardPacket(const bus::Command& command);
    Answer ReadBoardReply(const bus::Command& command);
    void TakeBoardPacket(ByteView packet);

    // extended.cpp
    Answer ReadScanResult(const bus::Command& command);
    Answer ReadFirmware(const bus::Command& command);
    Answer ReadStatus(const bus::Command& command);
    Answer ReadControlRecord(const bus::Command& command);
    Answer ReadIccProfile(const bus::Command& command);
    Answer SendRecord(const bus::Command& command);
    Answer SendImprinterPage(const bus::Command& command);
    Answer SendImprinterText(const bus::Command& command);

    const Model m_model;
    Bytes m_reply;
    std::string m_diagnostic;

    Feeder m_feeder;
    std::map<std::uint8_t, Window> m_windows;
    bool m_secondWindows = false;
    bool m_toggled = false;
    bool m_stopAsked = false;
    bool m_disturbed = false;  // the driver has been given a failure since the feed started
    std::optional<Sense> m_condition;
    std::optional<Sense> m_stopReason;

    std::array<Camera, 2> m_cameras;
    std::optional<Transfer> m_transfer;
    std::optional<SideFacts> m_lastSide;
    bool m_sideJustEnded = false;

    // What a rescan can go back to.
    std::array<std::optional<SideFacts>, 2> m_lastOfSide;
    std::map<std::uint8_t, SideFacts> m_images;
    bool m_rescanAsked = false;
    std::optional<std::uint8_t> m_rescanImage;

    Endorser m_endorser;
    std::optional<Imprint> m_imprint;

    BoardReply m_boardReply = BoardReply::Record;
    std::uint8_t m_boardStatus = 0;
    bool m_boardInverts = false;

    std::size_t m_iccPosition = 0;
};

}  // namespace rig::sim
