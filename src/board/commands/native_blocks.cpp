#include "board/commands/native_blocks.h"

#include <algorithm>

#include "platform/text.h"
#include "ui/models/endorser_rules.h"

namespace zyv {
namespace {

// A field's id is its bit position in the block.
namespace command_field {
constexpr std::uint32_t kWide = 13, kSide = 14, kOff = 15, kStartValue = 16;
}
namespace packet_field {
constexpr std::uint32_t kStep = 8, kWide = 12, kDirection = 13, kTopOffset = 48, kRotation = 96, kText = 144;
}
namespace dropout_field {
constexpr std::uint32_t kFront = 0, kBack = 8;
}

namespace packet {
constexpr std::size_t kSide = 0;
constexpr std::uint8_t kFrontSide = 0x80;
constexpr std::size_t kCounter = 1;
constexpr std::uint8_t kStepBits = 0x03, kWideCounter = 0x10, kCountDown = 0x20;
constexpr std::size_t kTopOffset = 6, kTopOffsetWidth = 4;
constexpr std::size_t kRotation = 12;
constexpr std::uint8_t kRotationBits = 0x03;
constexpr std::size_t kTextLength = 17;
constexpr std::size_t kText = 18;
}  // namespace packet

// The position of `value` in a list of setting values is its code on the wire.
std::uint32_t CodeOf(std::uint32_t value, const std::array<std::uint32_t, 4>& values,
                     std::uint32_t fallback) {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? fallback : static_cast<std::uint32_t>(found - values.begin());
}

std::uint32_t RotationCode(std::uint32_t rotation) { return CodeOf(rotation, {1, 2, 4, 8}, 1); }
std::uint32_t DropoutCode(std::uint32_t color) { return CodeOf(color, {0, 0x80, 0x40, 0x20}, 0); }

}  // namespace

void CollectedBlock::AwaitFields(std::initializer_list<std::uint32_t> ids) {
    for (const std::uint32_t id : ids) m_arrived.SetFlag(id, false);
    m_bChanged = true;
}

void EndorserCommandBlock::Restart() {
    using namespace command_field;
    AwaitFields({kWide, kSide, kOff, kStartValue});
}

void EndorserCommandBlock::SetState(bool on, bool back) {
    Arrived(command_field::kOff);
    Arrived(command_field::kSide);
    Store(m_bOn, on);
    Store(m_bBack, back);
}

void EndorserCommandBlock::SetDigits(std::uint32_t digits) {
    Arrived(command_field::kWide);
    Store(m_bWide, digits > kNarrowCounterDigits);
}

void EndorserCommandBlock::SetStartValue(std::uint32_t value) {
    Arrived(command_field::kStartValue);
    Store(m_dwStartValue, value);
}

void EaPacketBlock::Restart() {
    using namespace packet_field;
    AwaitFields({kStep, kWide, kDirection, kTopOffset, kRotation, kText});
}

void EaPacketBlock::StoreBits(std::size_t at, std::uint8_t mask, std::uint32_t bits) {
    Store(m_packet[at], static_cast<std::uint8_t>((m_packet[at] & ~mask) | (bits & mask)));
}

void EaPacketBlock::SetSide(bool back) { m_packet[packet::kSide] = back ? 0 : packet::kFrontSide; }

bool EaPacketBlock::SetCounterMode(std::uint32_t mode) {
    Arrived(packet_field::kDirection);
    m_bCounterOn = (mode & counter_bit::kCounter) && (mode & (counter_bit::kDown | counter_bit::kUp));
    if (m_bCounterOn)
        StoreBits(packet::kCounter, packet::kCountDown, mode & counter_bit::kDown ? packet::kCountDown : 0);
    return m_bCounterOn;
}

void EaPacketBlock::SetStep(std::uint32_t step) {
    Arrived(packet_field::kStep);
    StoreBits(packet::kCounter, packet::kStepBits, std::min(step, kMaxCounterStep));
}

void EaPacketBlock::SetDigits(std::uint32_t digits) {
    Arrived(packet_field::kWide);
    StoreBits(packet::kCounter, packet::kWideCounter,
              digits > kNarrowCounterDigits ? packet::kWideCounter : 0);
}

void EaPacketBlock::SetTopOffset(std::uint32_t offset) {
    Arrived(packet_field::kTopOffset);
    if (LoadBig(m_packet, packet::kTopOffset, packet::kTopOffsetWidth) != offset) MarkChanged();
    StoreBig(m_packet, packet::kTopOffset, packet::kTopOffsetWidth, offset);
}

void EaPacketBlock::SetRotation(std::uint32_t rotation) {
    Arrived(packet_field::kRotation);
    StoreBits(packet::kRotation, packet::kRotationBits, RotationCode(rotation));
}

void EaPacketBlock::SetTextWanted(bool wanted) { Store(m_bTextWanted, wanted); }

void EaPacketBlock::SetText(std::string_view text, std::size_t maxLength) {
    Arrived(packet_field::kText);
    const Bytes area = Bytes(m_packet).subspan(packet::kText);
    if (text == TextOf(area)) return;

    text = text.substr(0, std::min(maxLength, area.size()));
    std::ranges::fill(area, 0);
    std::ranges::copy(text, area.begin());
    m_packet[packet::kTextLength] = static_cast<std::uint8_t>(text.size());
    m_sendLength = packet::kText + text.size();
    MarkChanged();
}

std::uint32_t EaPacketBlock::Flags() const {
    return (m_bTextWanted ? endorser_flag::kText : 0) | (m_bCounterOn ? endorser_flag::kCounter : 0);
}

std::int32_t EaPacketBlock::Step() const {
    const std::int32_t step = m_packet[packet::kCounter] & packet::kStepBits;
    return m_packet[packet::kCounter] & packet::kCountDown ? -step : step;
}

void DropoutBlock::Restart() { AwaitFields({dropout_field::kFront, dropout_field::kBack}); }

void DropoutBlock::SetFrontColor(std::uint32_t color) {
    Arrived(dropout_field::kFront);
    Store(m_dwFrontCode, DropoutCode(color));
}

void DropoutBlock::SetBackColor(std::uint32_t color) {
    Arrived(dropout_field::kBack);
    Store(m_dwBackCode, DropoutCode(color));
}

}  // namespace zyv
