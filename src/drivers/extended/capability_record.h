// CapabilityRecord: vital product data page D4h, the scanner's imprinters, with its lists at fixed places.
#pragma once

#include <array>
#include <optional>

#include "drivers/byte_order.h"

namespace zyv {

class Capabilities;

class CapabilityRecord {
public:
    using Answer = std::array<std::uint8_t, 255>;
    static constexpr std::uint32_t kDefaultTextRoom = 32;

    // Spreads the scanner's compact answer over the record. What the answer lacks stays 0.
    void Unpack(const Answer& answer);
    // Fills the imprinter capabilities. An extended model with a fixed counter loses its minimum digits.
    void Decode(Capabilities& capabilities, bool extendedModel);

    // Printers are numbered 1 to 5.
    bool HasPrinter(int printer) const {
        return printer == 5 ? bytes[kMorePrinters] & 0x80
                            : printer >= 1 && printer <= 4 && (bytes[kPrinters] & 0x100 >> printer);
    }
    // The printer for a value of "Zyvscsi.Endorser.Selection"; 0 when the scanner lacks it.
    int SelectedPrinter(std::uint32_t selection) const {
        constexpr int kByBit[] = {4, 3, 2, 1, 5};
        for (std::size_t bit = 0; bit < std::size(kByBit); ++bit) {
            if (selection == 1U << bit && HasPrinter(kByBit[bit])) return kByBit[bit];
        }
        return 0;
    }
    bool HasImprinter() const { return (bytes[kPrinters] & 0xF0) || (bytes[kMorePrinters] & 0xC0); }
    std::uint32_t CharRotations() const { return bytes[kMorePrinters] & 0x0F; }
    std::uint32_t PageIndexModes() const { return bytes[kPageIndexModes] & 0x8F; }
    std::uint32_t MinDigits() const { return bytes[kMinDigits]; }
    std::uint32_t MaxDigits() const { return bytes[kMaxDigits]; }
    std::uint32_t MaxStart() const { return LoadBig(bytes, 14, 4); }
    std::uint32_t MaxStep() const { return LoadBig(bytes, 18, 2); }
    // 0 when the scanner names no maximum.
    std::uint32_t MaxTopOffset() const { return bytes[62] & 0x80 ? LoadBig(bytes, 64, 2) : 0; }
    bool WantsClock() const { return (bytes[60] | bytes[61]) & 0x80; }
    // The room of the first text entry of that kind, when there is one.
    std::optional<std::uint8_t> RoomOfKind(std::uint8_t kind) const;

    std::array<std::uint8_t, 608> bytes{};

private:
    static constexpr std::size_t kPrinters = 4, kMorePrinters = 5, kPageIndexModes = 10;
    static constexpr std::size_t kMinDigits = 12, kMaxDigits = 13;

    void DecodePrinters(Capabilities& capabilities) const;
    void DecodeOffsetLists(Capabilities& capabilities) const;
    std::uint32_t DecodeTextRoom(bool extendedModel);
};

}  // namespace zyv
