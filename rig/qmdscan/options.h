// The command line of qmdscan.
#pragma once

#include <optional>
#include <string>

namespace rig::qmdscan {

struct Options {
    std::string module;  // empty for the one beside the program
    bool info = false;
};

// Answers an exit code when the command line was wrong or only asked for help.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace rig::qmdscan
