// What is worth changing. The commands and settings are learnt by watching the module, so that new ones
// are fuzzed without being listed anywhere.
#pragma once

#include "fuzz/scenario.h"

namespace zyv::fuzz {

// One of each driver and make.
inline constexpr const char* kDistinctModels[] = {
    "FUJITSU fi-5650C",
    "FUJITSU M4097D",
    "FUJITSU Fi-5950",
    "FUJITSU E-Fi-5950",
    "FUJITSU E-fi-4750C",
    "B+H 8",
    "BBH 9",
    "Kodak 9",
    "Kodak i5200V",
    "Canon DR-X10C ZEF",
};

// Sound settings, each group of which sends a batch down another road.
const std::vector<std::vector<Setting>>& Features();

struct Vocabulary {
    std::vector<CommandKind> commands;
    std::vector<Setting> settings;  // each with an empty value of the kind that the module asks for
};
const Vocabulary& TheVocabulary();

}  // namespace zyv::fuzz
