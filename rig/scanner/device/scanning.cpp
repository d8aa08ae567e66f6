// Windows, the feed, and the image data.
#include <utility>

#include "scanner/device/device.h"
#include "scanner/device/wire.h"
#include "scanner/features.h"

namespace rig::sim {
namespace {

constexpr Flag kLoad{1, 0x01};

// Byte 4 of an image READ.
namespace pass {
constexpr std::uint8_t kPlain = 0x00;
constexpr std::uint8_t kForOrientation = 0x90;
constexpr std::uint8_t kAgainUndecided = 0x84;
constexpr std::uint8_t kAgainTurned = 0x8C;
constexpr std::uint8_t kTurnsMask = 0x03;
}  // namespace pass

namespace pixel_size {
constexpr std::size_t kSize = 16;
constexpr Field kWidth{0, 4};
constexpr Field kLength{4, 4};
}  // namespace pixel_size

constexpr std::uint8_t kTogglePatchCodes[] = {4, 7, 8, 9};

bool IsSecondPass(std::uint8_t code) {
    return code == pass::kAgainUndecided || (code & ~pass::kTurnsMask) == pass::kAgainTurned;
}

bool IsRead(const bus::Command& command, std::uint8_t dataType) {
    const std::size_t at = transfer_cdb::kDataType.offset;
    return command.cdb.size() > at && command.cdb[0] == op::kRead && command.cdb[at] == dataType;
}

}  // namespace

Answer Device::SetWindow(const bus::Command& command) {
    const WindowList list = ParseWindows(command.data, m_model);
    if (list.fault) return Refuse(sense::kInvalidParameter, list.fault);
    m_windows.erase(list.windows[0].id | window_id::kBack);
    for (const Window& window : list.windows) m_windows[window.id] = window;
    return {};
}

Answer Device::ObjectPosition(const bus::Command& command) {
    if (!Get(command.cdb, kLoad)) {
        StopFeed(m_stopReason);
        return {};
    }
    // A buffering scanner tells of an empty hopper through its control record.
    if (m_feeder.Sheets() == 0 && !m_model.Has(feature::kHostBuffers)) return {.sense = sense::kNoPaper};
    return {};
}

Answer Device::Scan(const bus::Command& command) {
    const std::string list = Hex(command.data);
    const bool duplex = list == "0080" || list == "00018081";
    const bool second = list == "0001" || list == "00018081";
    if (!duplex && !second && list != "00") return Refuse(sense::kWrongWindows, "bad window list");
    if (!std::ranges::all_of(command.data, [&](std::uint8_t id) { return FindWindow(id); })) {
        return Refuse(sense::kWrongWindows, "scan of a window that was not set");
    }
    StopFeed();
    ClearCondition();
    m_feeder.Start(duplex);
    m_secondWindows = second;
    m_disturbed = false;
    return {};
}

void Device::StopFeed(std::optional<Sense> reason) {
    m_feeder.Stop();
    m_transfer.reset();
    m_rescanAsked = false;
    m_stopReason = reason;
}

// After a failure the driver cannot know where we stand, so its next command is no fault of its own.
Answer Device::OutOfTurn(const char* violation) const {
    return Refuse(sense::kSequenceError, m_disturbed ? nullptr : violation);
}

void Device::Interrupt(const bus::Command& command, const Sense& reported) {
    const bool sideJustEnded = std::exchange(m_sideJustEnded, false);
    m_disturbed = true;
    if (IsRead(command, data_type::kImage)) {
        // The driver drops what it has of the side, so the side starts over.
        m_transfer.reset();
        m_rescanAsked = false;
    }
    if (!reported.SameCode(sense::kUnitAttention)) return;

    // A side is not safe with the driver before its record has been read.
    const bool recordLost =
        sideJustEnded && (IsRead(command, data_type::kBoardReply) || IsRead(command, data_type::kScanResult));
    m_feeder.GoBackTo(recordLost ? m_lastSide->side.id.sheet : m_feeder.Next().sheet);
    StopFeed();
    history.board = {};
}

Answer Device::ReadImage(const bus::Command& command) {
    const auto id = static_cast<std::uint8_t>(Get(command.cdb, transfer_cdb::kQualifierLow));
    const auto code = static_cast<std::uint8_t>(Get(command.cdb, transfer_cdb::kQualifierHigh));
    const bool orientation =
        m_model.extendedCommands && (code == pass::kForOrientation || IsSecondPass(code));
    if (id != WindowId(SideOfWindow(id)) || (code != pass::kPlain && !orientation) || command.data.empty()) {
        return Refuse(sense::kInvalidCdbField, "bad image qualifier or length");
    }
    const bool begins = !m_transfer;
    if (begins) {
        if (const auto refusal = BeginSide(SideOfWindow(id), code)) return *refusal;
    }
    const SideId side = m_transfer->side.id;
    if (id != WindowId(side.side)) return OutOfTurn("read of the other window in the middle of a side");

    ByteView& rest = m_transfer->rest;
    Answer answer{rest.first(std::min(rest.size(), command.data.size()))};
    rest = rest.subspan(answer.data.size());
    if (answer.data.size() < command.data.size() || (rest.empty() && m_model.endsWithFullBlock)) {
        const bool multifeed = ResultFor(side).multifeed && !m_transfer->side.again;
        if (multifeed) m_condition = sense::kMultifeed;
        answer = EndShort(answer.data, command, multifeed ? sense::kMultifeed : Sense{});
        answer.sense->endOfMedium = true;
        EndTransfer();
    }
    if (begins) answer.sideBegun = side;
    return answer;
}

std::optional<Answer> Device::BeginSide(Side side, std::uint8_t code) {
    const bool rescan = std::exchange(m_rescanAsked, false);
    const bool again = rescan || IsSecondPass(code);
    if (again) {
        const auto numbered = rescan && m_rescanImage ? m_images.find(*m_rescanImage) : m_images.end();
        const auto facts = numbered != m_images.end() ? numbered->second : m_lastOfSide[Index(side)];
        if (!facts || facts->side.id.side != side || !FindWindow(WindowId(side))) {
            return OutOfTurn("second read of a side that was never read");
        }
        m_lastSide = facts;
    } else if (const auto refusal = Feed(side)) {
        return refusal;
    }

    const SideId id = again ? m_lastSide->side.id : m_feeder.Next();
    const Window& window = WindowFor(id);
    const PageFormat format = FormatOf(window, ClockwiseTurns(code & pass::kTurnsMask));
    const bool inverted = m_model.reverseImageBit ? window.reverseImage : m_boardInverts;
    const SideId shown{script.reusePages ? 1 : id.sheet, side};
    m_transfer = {{id, format, again}, m_cameras[Index(side)].Capture(shown, format, inverted)};
    return std::nullopt;
}

std::optional<Answer> Device::Feed(Side side) {
    if (m_feeder.Running() && m_feeder.BetweenSheets() && std::exchange(m_stopAsked, false)) {
        StopFeed(sense::kStopped);
    }
    if (m_stopReason) return Answer{.sense = m_stopReason};
    if (m_feeder.Sheets() == 0) return Answer{.sense = sense::kNoPaper};
    if (!m_feeder.Running()) return OutOfTurn("image read without a scan");
    if (side != m_feeder.Next().side) return OutOfTurn("image read of the wrong side");
    if (!FindWindow(WindowId(side))) return OutOfTurn("image read of a window that is no longer set");
    if (const auto condition = TakeCondition()) return Answer{.sense = condition};

    if (m_feeder.BetweenSheets()) {
        const SideId front = m_feeder.Next();
        ClearCondition();
        m_feeder.Pick();
        m_imprint = m_endorser.Print(front.sheet, ResultFor(front).patchCode);
        if (m_imprint && script.keepHistory) history.imprints.push_back(*m_imprint);
    }
    return std::nullopt;
}

std::optional<Sense> Device::TakeCondition() {
    const auto due = std::ranges::find(script.conditions, m_feeder.Next(), &Condition::at);
    if (due == script.conditions.end()) return std::nullopt;
    const Sense condition = due->sense;
    if (--due->times <= 0) script.conditions.erase(due);

    m_disturbed = true;
    if (condition.SameCode(sense::kUnitAttention)) {
        Interrupt({}, condition);
        return condition;
    }
    m_condition = condition;
    if (!condition.SameCode(sense::kMultifeed) && !condition.SameCode(sense::kOperatorWait))
        StopFeed(condition);
    return condition;
}

void Device::EndTransfer() {
    if (!m_transfer) return;
    const DeliveredSide side = std::exchange(m_transfer, std::nullopt)->side;
    if (script.keepHistory) history.delivered.push_back(side);
    m_boardReply = BoardReply::Record;
    if (side.again) {
        m_lastSide->side = side;
        m_lastSide->result = ResultFor(side.id);
        return;
    }

    m_lastSide = {side,
                  ResultFor(side.id),
                  static_cast<std::uint8_t>(++history.sides),
                  m_imprint.value_or(Imprint{}),
                  m_imprint ? m_endorser.Text() : "",
                  m_endorser.Counter()};
    m_lastOfSide[Index(side.id.side)] = m_images[m_lastSide->imageNumber] = *m_lastSide;
    m_sideJustEnded = true;
    m_feeder.FinishSide();

    const auto toggles = [&](Side which) {
        return std::ranges::count(kTogglePatchCodes, ResultFor({side.id.sheet, which}).patchCode) > 0;
    };
    if (m_feeder.BetweenSheets() && (toggles(Side::Front) || toggles(Side::Back))) m_toggled = !m_toggled;
}

// The driver names the window of the side to come, but means the side just read.
Answer Device::ReadPixelSize(const bus::Command& command) {
    const std::uint32_t id = Get(command.cdb, transfer_cdb::kQualifier);
    if (command.data.size() != pixel_size::kSize || (id != window_id::kFront && id != window_id::kBack)) {
        return Refuse(sense::kInvalidCdbField, "bad pixel size request");
    }
    if (!m_transfer && !m_lastSide) return OutOfTurn("pixel size before any side");
    const PageFormat& format = m_transfer ? m_transfer->side.format : m_lastSide->side.format;
    Bytes data(pixel_size::kSize);
    Put(data, pixel_size::kWidth, format.width);
    Put(data, pixel_size::kLength, format.length);
    return Give(std::move(data));
}

const Window* Device::FindWindow(std::uint8_t id) const {
    const auto found = m_windows.find(id);
    return found == m_windows.end() ? nullptr : &found->second;
}

const Window& Device::WindowFor(SideId id) const {
    const Window& first = *FindWindow(WindowId(id.side));
    const Window* second = m_secondWindows ? FindWindow(first.id | window_id::kSecond) : nullptr;
    const bool switched = (first.switching == Switching::ByPatch && first.startsWithSecond != m_toggled) ||
                          (first.switching == Switching::ByColor && !ResultFor(id).colorDetected);
    return second && switched ? *second : first;
}

PageFormat Device::FormatOf(const Window& window, int moreTurns) const {
    PageFormat format = window.format;
    if (script.imageLimit) {
        format.width = std::min(format.width, script.imageLimit->first);
        format.length = std::min(format.length, script.imageLimit->second);
    }
    // The turns of an orientation pass include the window's.
    if (moreTurns != 0) format.turns = moreTurns;
    if (format.turns % 2 != 0) std::swap(format.width, format.length);
    return format;
}

PageFormat Device::Format(Side side) const {
    const Window* window = FindWindow(WindowId(side));
    return window ? FormatOf(*window, 0) : PageFormat{};
}

SideResult Device::ResultFor(SideId id) const {
    const auto found = script.results.find({id.sheet, id.side});
    return found == script.results.end() ? SideResult{} : found->second;
}

}  // namespace rig::sim
