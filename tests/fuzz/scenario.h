// One life of the module, from its initialisation through two batches to its end, with a scanner that lies
// or with settings that nobody has checked. The fuzzers make scenarios up; their findings are kept as such.
#pragma once

#include <optional>
#include <variant>

#include "scanner/scanner.h"
#include "session/session.h"

namespace zyv::fuzz {

namespace sim = rig::sim;

// Commands by their operation code and byte 2, which is the data type or the page.
struct CommandKind {
    std::uint8_t opcode = 0;
    std::uint8_t subject = 0;

    auto operator<=>(const CommandKind&) const = default;
};

// What becomes of the scanner's replies to some commands. The parts are applied in this order.
struct ReplyEdit {
    std::optional<CommandKind> commands;  // none stands for all
    int skip = 0;
    int times = 1;
    std::size_t offset = 0;  // wraps round at the end of the reply
    sim::Bytes bytes;
    std::optional<std::size_t> length;
    std::optional<sim::Outcome> outcome;
    sim::Sense sense;  // goes with the outcome
};

enum class Place { UserSettings, Configuration, Field };

struct Setting {
    std::string name;  // a field's id, in decimal
    std::variant<std::uint32_t, std::string, sim::Bytes> value;
    std::string qualifier = rig::host::kValueAttribute;  // or the path in the configuration
    Place place = Place::UserSettings;
    bool duringBatch = false;  // otherwise it is stored before the open, and again before the batch
};

// What the host does between two sides, besides asking for the next.
enum class Interlude {
    Nothing,
    ReadStatus,
    ReadResults,
    Rescan,
    Reprocess,
    RequestStop,
    ResolveMultifeed,
    DiscardMultifeed,
    PauseFeed,
    RewindEndorser,
    Restart,
    kCount
};

struct Scenario {
    std::string model;
    rig::SourceKind source = rig::SourceKind::Cleanup;
    sim::Transport transport = sim::Transport::Usb;
    std::optional<int> buffers;  // the model's own when not given
    bool orients = false;        // adds the scanner's orientation pass and the host's module for it
    rig::BatchSettings batch;
    std::vector<Interlude> interludes;  // taken in turn
    std::vector<ReplyEdit> edits;
    std::vector<Setting> settings;
    bool configures = false;  // also loads and saves the settings, and confirms the dialogs
    std::string typed;        // into every field of those dialogs
};

struct Result {
    int opened = 0;
    int sides = 0;
    std::vector<int> endings;  // the status that ended each batch
    std::vector<CommandKind> commands;
    std::vector<std::string> faults;  // what no input may bring about, beside crashes and hangs
};

constexpr int kSheetsPerBatch = 2;
constexpr int kBatches = 2;

// With `logCalls` the stand-in host has its call log afterwards.
Result Play(const Scenario& scenario, bool logCalls = false);
std::string Describe(const Scenario& scenario);

}  // namespace zyv::fuzz
