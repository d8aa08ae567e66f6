// One command and its answer, as the simulated scanner logs it, and ways to pick commands out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace rig::sim {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

struct Sense {
    std::uint8_t key = 0;
    std::uint8_t asc = 0;
    std::uint8_t ascq = 0;
    bool incorrectLength = false;
    bool endOfMedium = false;
    std::uint32_t residue = 0;

    bool SameCode(const Sense& other) const {
        return key == other.key && asc == other.asc && ascq == other.ascq;
    }
    bool operator==(const Sense&) const = default;
};

// Conditions in the codes that both command sets know.
namespace sense {
constexpr Sense kJam{0x03, 0xD0, 0x01};
constexpr Sense kCoverOpen{0x03, 0xD0, 0x02};
constexpr Sense kNoPaper{0x03, 0xD0, 0x03};
constexpr Sense kMultifeed{0x03, 0xD0, 0x04};
constexpr Sense kOperatorWait{0x03, 0xD0, 0x10};  // extended command set only
constexpr Sense kInvalidCommand{0x05, 0x20, 0x00};
constexpr Sense kInvalidCdbField{0x05, 0x24, 0x00};
constexpr Sense kInvalidParameter{0x05, 0x26, 0x00};
constexpr Sense kSequenceError{0x05, 0x2C, 0x00};
constexpr Sense kWrongWindows{0x05, 0x2C, 0x02};
constexpr Sense kUnitAttention{0x06, 0x00, 0x00};
constexpr Sense kStopped{0x0B, 0xD0, 0x01};
}  // namespace sense

// The last three carry no sense. Only ASPI tells them apart.
enum class Outcome { Good, CheckCondition, TimedOut, Busy, BusPhaseError };

struct Reply {
    Bytes data;
    Outcome outcome = Outcome::Good;
    Sense sense;
};

struct Exchange {
    std::size_t number = 0;  // counts from 1 since the scanner was attached
    Bytes cdb;
    Bytes out;
    Bytes in;  // image data are not kept
    std::size_t inLength = 0;
    Outcome outcome = Outcome::Good;
    Sense sense;
};

std::string Hex(ByteView bytes);                // "28000080"
std::string TraceLine(const Exchange& logged);  // "cdb=HEX out=HEX in=BYTES sense=KK/AA/QQ"

// A matcher sees a command before it is carried out: its number, cdb and out.
using Matcher = std::function<bool(const Exchange&)>;

Matcher AnyCommand();
Matcher Number(std::size_t number);
Matcher CdbStartsWith(Bytes start);  // {0x12, 0x01, 0xF0}: the inquiry of page F0h
Matcher Opcode(std::uint8_t opcode);
Matcher ReadOf(std::uint8_t dataType);
Matcher SendOf(std::uint8_t dataType);
Matcher ImageRead();
Matcher FromNth(std::size_t n, Matcher matcher);  // lets the first n - 1 matches pass

}  // namespace rig::sim
