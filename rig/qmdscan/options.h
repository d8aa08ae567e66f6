// The command line of qmdscan.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "scanner/scanner.h"
#include "session/session.h"

namespace rig::qmdscan {

struct UserSetting {
    std::string key;
    std::string attribute;
    std::variant<std::uint32_t, std::string> value;
};

struct Fault {
    sim::Sense condition;
    int sheet = 0;
};

struct Options {
    std::string module;  // empty for the one beside the program
    bool info = false;
    bool listModels = false;

    std::string model = "FUJITSU fi-5650C";
    SourceKind source = SourceKind::Cleanup;
    sim::Transport transport = sim::Transport::Usb;
    int sheets = 3;
    BatchSettings batch;
    std::vector<UserSetting> settings;
    std::optional<Fault> fault;
    std::optional<std::uint32_t> dialog;

    std::string folder = "scans";
    std::string traceFile;
    std::string dumpFile;
};

// Answers an exit code when the command line was wrong or only asked for help.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace rig::qmdscan
