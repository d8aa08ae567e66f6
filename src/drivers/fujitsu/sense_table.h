// The tables that lead from a scanner's sense to an error index, and from there to a host code.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zyv {

struct SenseRow {
    std::uint8_t key;
    std::uint8_t asc;
    std::uint8_t ascq;
    std::uint32_t index;
    const char* text;
};

struct ErrorRow {
    std::uint32_t index;
    int hostCode;
};

// A driver searches its own rows first, and leaves what they lack to the level below.
std::optional<SenseRow> FindSense(std::span<const SenseRow> table, std::uint8_t key, std::uint8_t asc,
                                  std::uint8_t ascq);
std::optional<int> FindHostCode(std::span<const ErrorRow> table, std::uint32_t index);

// The lowest level: these answer error_index::kUnknownSense and status::kUnmappedDeviceError for the rest.
SenseRow LookupFujitsuSense(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq);
int MapFujitsuError(std::uint32_t index);

}  // namespace zyv
