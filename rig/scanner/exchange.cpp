#include "scanner/exchange.h"

#include "scanner/device/wire.h"

namespace rig::sim {
namespace {

Matcher Transfer(std::uint8_t opcode, std::uint8_t dataType) { return CdbStartsWith({opcode, 0, dataType}); }

}  // namespace

std::string Hex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0x0F]};
    return text;
}

std::string TraceLine(const Exchange& logged) {
    const auto code = [](const std::uint8_t& byte) { return Hex({&byte, 1}); };
    return "cdb=" + Hex(logged.cdb) + " out=" + Hex(logged.out) + " in=" + std::to_string(logged.inLength) +
           " sense=" + code(logged.sense.key) + "/" + code(logged.sense.asc) + "/" + code(logged.sense.ascq);
}

Matcher AnyCommand() {
    return [](const Exchange&) { return true; };
}

Matcher Number(std::size_t number) {
    return [number](const Exchange& command) { return command.number == number; };
}

Matcher CdbStartsWith(Bytes start) {
    return [start = std::move(start)](const Exchange& command) {
        return std::ranges::mismatch(start, command.cdb).in1 == start.end();
    };
}

Matcher Opcode(std::uint8_t opcode) { return CdbStartsWith({opcode}); }
Matcher ReadOf(std::uint8_t dataType) { return Transfer(op::kRead, dataType); }
Matcher SendOf(std::uint8_t dataType) { return Transfer(op::kSend, dataType); }
Matcher ImageRead() { return ReadOf(data_type::kImage); }

Matcher FromNth(std::size_t n, Matcher matcher) {
    return [n, matcher = std::move(matcher), seen = std::size_t{0}](const Exchange& command) mutable {
        return matcher(command) && ++seen >= n;
    };
}

}  // namespace rig::sim
