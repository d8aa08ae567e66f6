// The image-processing board: its packets and its replies.
#include <utility>

#include "scanner/device/device.h"
#include "scanner/device/wire.h"

namespace rig::sim {
namespace {

constexpr Field kPacketLength{0};
constexpr Field kPacketMarker{1};
constexpr Field kPacketId{2};
constexpr std::size_t kHeaderSize = 3;
constexpr std::size_t kRecordSize = 3;
constexpr std::uint8_t kCommandMarker = 0xA0;
constexpr std::uint8_t kReplyMarker = 0xA1;

enum PacketId { kControl = 1, kOptions = 2, kGammaSteps = 6, kRescan = 7, kSettings = 11, kWarnings = 13 };

constexpr int kImageIdRecord = 7;
constexpr int kEjectRecord = 13;
constexpr int kLastSettingRecord = 21;
constexpr int kLastWarningRecord = 11;

constexpr std::size_t kStatusSize = 4;
constexpr std::size_t kOptionsSize = 64;
constexpr std::uint8_t kOptionsReply = 1;
constexpr std::uint8_t kAllOptions = 0x6F;

// Each record is an id byte and a 16-bit value, low byte first: 0B 2C 01 gives record 11 the value
// 300. An incomplete record at the end is left out, and of two with the same id the later one
// counts.
std::map<int, int> Records(ByteView packet) {
    std::map<int, int> records;
    for (std::size_t at = kHeaderSize; at + kRecordSize <= packet.size(); at += kRecordSize) {
        records[packet[at]] = packet[at + 1] | packet[at + 2] << 8;
    }
    return records;
}

bool HoldsRecords(ByteView packet, int lastId) {
    const auto records = Records(packet);
    // The size check refuses leftover bytes and repeated ids alike: two records with one id make 9
    // bytes, but the map holds one entry, which accounts for 6. The map is sorted, so its last key
    // is the highest id.
    return packet.size() == kHeaderSize + kRecordSize * records.size() &&
           (records.empty() || records.rbegin()->first <= lastId);
}

bool IsWellFormed(ByteView packet) {
    // The size comes first, because the header must be there before its fields are read.
    if (packet.size() < kHeaderSize || Get(packet, kPacketLength) != packet.size()) return false;
    if (Get(packet, kPacketMarker) != kCommandMarker) return false;
    switch (Get(packet, kPacketId)) {
        case kControl: return packet.size() == 8;
        case kOptions: return packet.size() == 4;
        case kGammaSteps: return packet.size() == 6;
        case kRescan: return packet.size() == 13 || packet.size() == kHeaderSize;
        case kSettings: return HoldsRecords(packet, kLastSettingRecord);
        case kWarnings: return HoldsRecords(packet, kLastWarningRecord);
        default: return false;
    }
}

}  // namespace

Answer Device::SendBoardPacket(const bus::Command& command) {
    if (!m_model.board) return {.sense = sense::kInvalidCdbField};
    if (!IsWellFormed(command.data)) return Accept(false, "bad board packet");

    // Each well-formed packet starts from status 0, so an earlier refusal is not reported again.
    m_boardStatus = 0;
    m_boardReply = Get(command.data, kPacketId) == kOptions ? BoardReply::Options : BoardReply::Status;
    // An options packet only selects the next reply; it does not use up a scripted refusal.
    if (m_boardReply == BoardReply::Options) return {};
    if (script.boardRefusalsLeft > 0) {
        --script.boardRefusalsLeft;
        // The command itself still succeeds: the refusal shows in the status reply, and the
        // packet's values are not taken.
        m_boardStatus = script.boardRefusal;
    } else {
        TakeBoardPacket(command.data);
    }
    return {};
}

void Device::TakeBoardPacket(ByteView packet) {
    BoardValues& values = history.board;
    const auto askForRescan = [&] {
        m_rescanAsked = true;
        m_rescanImage.reset();
    };
    switch (Get(packet, kPacketId)) {
        case kControl: values.control = packet[kHeaderSize]; break;
        case kGammaSteps: values.gamma.assign(packet.begin() + kHeaderSize, packet.end()); break;
        case kRescan: askForRescan(); break;
        case kWarnings:
            // Ids that the packet leaves out keep their earlier values.
            for (const auto& [id, value] : Records(packet)) values.warnings[id] = value;
            break;
        case kSettings:
            m_boardInverts = true;
            for (const auto& [id, value] : Records(packet)) {
                values.settings[id] = value;
                if (id == kImageIdRecord) askForRescan();
                // A value of 0 withdraws a stop that was asked for earlier.
                if (id == kEjectRecord) m_stopAsked = value != 0;
            }
            break;
    }
}

Answer Device::ReadBoardReply(const bus::Command& command) {
    if (!m_model.board) return {.sense = sense::kInvalidCdbField};
    const std::size_t size = command.data.size();
    if (size != kStatusSize && size != kOptionsSize && size != kBoardRecordSize) {
        return Refuse(sense::kInvalidCdbField, "bad board reply length");
    }
    // A due reply is given once; reads after it get the record of the last side until another
    // packet arrives. A bad length has been refused before this point and leaves the reply due.
    const BoardReply due = std::exchange(m_boardReply, BoardReply::Record);
    Bytes reply{kHeaderSize, kReplyMarker, 0};
    if (due == BoardReply::Options) {
        reply = {kOptionsSize, kReplyMarker, kOptionsReply, 0, kAllOptions};
    } else if (due == BoardReply::Status) {
        // A read of 4 bytes then gets 03 A1, the status and a zero.
        reply.back() = m_boardStatus;
    } else if (m_lastSide && !m_lastSide->result.withheld) {
        reply = BoardRecord(*m_lastSide);
    }
    // Pads with zeros or cuts to the length asked for, so an options reply read with 4 bytes ends
    // before its fifth byte, 6F.
    reply.resize(size);
    return Give(std::move(reply));
}

}  // namespace rig::sim
