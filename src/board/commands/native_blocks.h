// The parameter blocks that the native settings command composes for a Fujitsu-family scanner. Each is
// filled from several settings and goes out only when all of them have arrived.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "drivers/byte_order.h"
#include "drivers/feature_code_list.h"

namespace zyv {

class CollectedBlock {
public:
    void MarkChanged() { m_bChanged = true; }

    // Calls `send` when every field has arrived and one has changed. A full set of fields is used up either
    // way. After a failure the block stays changed, so the next full set goes out even if it is the same.
    template <class Send>
    bool SendWhenComplete(bool commit, Send send) {
        if (!m_arrived.AllFlagged(true) || !commit || !m_bChanged) return true;
        const bool sent = send();
        m_bChanged = !sent;
        return sent;
    }

protected:
    void AwaitFields(std::initializer_list<std::uint32_t> ids);

    template <class Field>
    void Store(Field& field, Field value) {
        if (field != value) m_bChanged = true;
        field = value;
    }
    void Arrived(std::uint32_t id) { m_arrived.SetFlag(id, true); }

private:
    FeatureCodeList m_arrived;
    bool m_bChanged = false;
};

constexpr std::uint32_t kMaxCounterStep = 2;

// The parameters of the endorser command.
class EndorserCommandBlock : public CollectedBlock {
public:
    // Keeps the values, which are then sent again.
    void Restart();

    void SetState(bool on, bool back);
    void SetDigits(std::uint32_t digits);
    void SetStartValue(std::uint32_t value);

    bool IsOn() const { return m_bOn; }
    bool IsBack() const { return m_bBack; }
    bool IsWide() const { return m_bWide; }
    std::uint32_t StartValue() const { return m_dwStartValue; }

private:
    bool m_bOn = false;
    bool m_bBack = false;
    bool m_bWide = false;
    std::uint32_t m_dwStartValue = 0;
};

// The EA packet: what the endorser prints, and where.
class EaPacketBlock : public CollectedBlock {
public:
    static constexpr std::uint8_t kDataType = 0x90;

    void Restart();

    // Neither counts as a field nor as a change.
    void SetSide(bool back);
    // Answers whether `mode`, a set of counter_bit, switches the counter on.
    bool SetCounterMode(std::uint32_t mode);
    void SetStep(std::uint32_t step);
    void SetDigits(std::uint32_t digits);
    void SetTopOffset(std::uint32_t offset);
    void SetRotation(std::uint32_t rotation);
    void SetTextWanted(bool wanted);
    void SetText(std::string_view text, std::size_t maxLength);

    std::uint32_t Flags() const;  // a set of endorser_flag
    std::int32_t Step() const;
    // Empty until a text has been set.
    ConstBytes Packet() const { return ConstBytes(m_packet).first(m_sendLength); }

private:
    void StoreBits(std::size_t at, std::uint8_t mask, std::uint32_t bits);

    std::array<std::uint8_t, 78> m_packet{};
    std::size_t m_sendLength = 0;
    bool m_bTextWanted = true;
    bool m_bCounterOn = true;
};

// The colour that the scanner drops on each side.
class DropoutBlock : public CollectedBlock {
public:
    void Restart();

    void SetFrontColor(std::uint32_t color);
    void SetBackColor(std::uint32_t color);

    std::uint32_t FrontCode() const { return m_dwFrontCode; }
    std::uint32_t BackCode() const { return m_dwBackCode; }

private:
    std::uint32_t m_dwFrontCode = 0;
    std::uint32_t m_dwBackCode = 0;
};

}  // namespace zyv
