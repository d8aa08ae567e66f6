// The two records that tell about the side last read.
#pragma once

#include "scanner/reports.h"

namespace rig::sim {

struct SideFacts {
    DeliveredSide side;
    SideResult result;
    std::uint8_t imageNumber = 0;
    Imprint imprint;
    std::string endorserText;  // with its placeholder
    std::uint32_t nextCounter = 0;
};

constexpr std::size_t kBoardRecordSize = 98;
constexpr std::size_t kShortResultSize = 158;
constexpr std::size_t kLongResultSize = 170;

Bytes BoardRecord(const SideFacts& facts);
Bytes ScanResult(const SideFacts& facts, std::size_t size);

}  // namespace rig::sim
