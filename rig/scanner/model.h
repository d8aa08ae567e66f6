// What a simulated scanner is: its identity and the inquiry pages in which it tells its features.
// A test copies a profile and changes what it needs.
#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "scanner/exchange.h"

namespace rig::sim {

enum class InquiryPage : std::uint8_t { Imaging = 0xD0, Imprinter = 0xD4, Fujitsu = 0xF0, Transport = 0xF1 };

// Bits of an inquiry page; features.h names them.
struct Feature {
    InquiryPage page;
    std::uint8_t byte;
    std::uint8_t mask;
};

struct Model {
    std::string name;    // as the module's catalogue has it: "FUJITSU E-fi-5650C"
    std::string vendor;  // as the inquiry has them
    std::string product;
    bool fujitsuCommands = false;
    bool extendedCommands = false;  // a scanner with both sets reports the extended configuration
    bool board = true;
    bool reverseImageBit = false;    // the window, not the board, decides the polarity of raw 8-bit data
    bool endsWithFullBlock = false;  // a READ that just empties a side ends it, with a residue of 0
    int bufferCount = 0;             // see WithBuffers

    std::array<std::uint8_t, 64> pageD0{};
    std::array<std::uint8_t, 255> pageD4{};
    std::array<std::uint8_t, 98> pageF0{};
    std::array<std::uint8_t, 56> pageF1{};

    bool Has(Feature feature) const;
    [[nodiscard]] Model With(Feature feature) const;
    [[nodiscard]] Model Without(Feature feature) const;
    [[nodiscard]] Model WithBuffers(int sheets) const;  // scanner-side buffering; 0 switches it off
    [[nodiscard]] Model WithoutBoard() const;
    [[nodiscard]] Model WithoutEndorser() const;
};

const std::vector<Model>& Models();
const Model* FindModel(std::string_view name);

// Inline, because no exception may leave the scanner's library.
inline const Model& ModelNamed(std::string_view name) {
    if (const Model* model = FindModel(name)) return *model;
    throw std::invalid_argument("unknown scanner model: " + std::string(name));
}

}  // namespace rig::sim
