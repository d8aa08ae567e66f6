/*
 * Turns the command line into Options, or into an exit code when the program should end there.
 * ParseOptions registers the options in groups, and CLI11 fills in the given Options while it
 * parses. Only the texts of --set and --fault are collected first and converted afterwards, both
 * with ParseNumber. An error in either stage is a CLI::ParseError and is answered in one place.
 */
#include "qmdscan/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>

namespace rig::qmdscan {
namespace {

// Differs from EXIT_FAILURE, which main returns when a run fails.
constexpr int kExitBadArguments = 2;
constexpr int kMostSheets = 1'000'000;

template <class Value>
using Choices = std::vector<std::pair<std::string, Value>>;

// Gives "usb|aspi" for the transports, in the order of the list; the help and the error message
// both use it.
template <class Value>
std::string Names(const Choices<Value>& choices) {
    return CLI::detail::join(
        choices, [](const auto& choice) { return choice.first; }, "|");
}

template <class Value>
Value Choose(const std::string& option, const Choices<Value>& choices, const std::string& given) {
    for (const auto& [name, value] : choices) {
        if (name == given) return value;
    }
    throw CLI::ValidationError(option, '"' + given + "\" is not one of " + Names(choices));
}

// Target is separate from Value so that a std::optional can take the choice, and stay empty when
// the option is not given.
template <class Value, class Target>
void AddChoice(CLI::App& app, const std::string& option, Target& target, const Choices<Value>& choices,
               const std::string& help) {
    // Runs during the parse, after this function has returned: the name and the choices are
    // therefore copied, while the target is held by reference and must outlive the parse.
    const auto store = [=, &target](const std::string& given) { target = Choose(option, choices, given); };
    app.add_option_function<std::string>(option, store, help)->type_name(Names(choices));
}

// Decimal, or hexadecimal after "0x". One that is too long for 64 bits gives the largest.
std::optional<std::int64_t> ParseNumber(std::string_view text) {
    // "0x-5" is kept out because from_chars would accept the minus sign after the prefix; read as
    // decimal, it stops at the "x" and counts as no number.
    const bool hex = text.starts_with("0x") && !text.starts_with("0x-");
    if (hex) text.remove_prefix(2);
    // When the digits overflow, from_chars moves past them but leaves the number alone, so this
    // start value is what comes back. That holds for a negative number too.
    std::int64_t number = std::numeric_limits<std::int64_t>::max();
    const char* const end = text.data() + text.size();
    if (text.empty() || std::from_chars(text.data(), end, number, hex ? 16 : 10).ptr != end)
        return std::nullopt;
    return number;
}

// Splits at the first "=", so the value may hold more of them: "A@B=x=y" is key A, attribute B and
// text "x=y".
UserSetting ParseSetting(const std::string& given) {
    const std::size_t equals = given.find('=');
    const std::string name = given.substr(0, equals);
    const std::size_t at = name.find('@');
    UserSetting setting{name.substr(0, at),
                        at == std::string::npos ? host::kValueAttribute : name.substr(at + 1)};
    if (equals == std::string::npos || setting.key.empty() || setting.attribute.empty()) {
        throw CLI::ValidationError("--set", '"' + given + "\" is not KEY[@ATTRIBUTE]=VALUE");
    }

    const std::string value = given.substr(equals + 1);
    if (const auto number = ParseNumber(value); !number) {
        // An empty value also ends up here, as an empty text.
        setting.value = value;
    } else if (std::in_range<std::uint32_t>(*number) || std::in_range<std::int32_t>(*number)) {
        // Either 32-bit range will do, from -2147483648 to 4294967295; -1 is stored as 0xFFFFFFFF.
        setting.value = static_cast<std::uint32_t>(*number);
    } else {
        throw CLI::ValidationError("--set", value + " does not fit 32 bits");
    }
    return setting;
}

Fault ParseFault(const std::string& given, int sheets) {
    const Choices<sim::Sense> conditions = {{"jam", sim::sense::kJam},
                                            {"multifeed", sim::sense::kMultifeed},
                                            {"cover-open", sim::sense::kCoverOpen}};
    const std::size_t at = given.find('@');
    const sim::Sense condition = Choose("--fault", conditions, given.substr(0, at));
    const auto sheet = at == std::string::npos ? std::nullopt : ParseNumber(given.substr(at + 1));
    // The upper limit is the number of sheets in the feeder, so with --sheets 0 every fault is
    // refused. It also keeps the cast to int below in range.
    if (!sheet || *sheet < 1 || *sheet > sheets) {
        throw CLI::ValidationError(
            "--fault", '"' + given + "\" must end in @SHEET, from 1 to " + std::to_string(sheets));
    }
    return {condition, static_cast<int>(*sheet)};
}

void AddScannerOptions(CLI::App& app, Options& options) {
    app.add_flag("--list-models", options.listModels, "List the scanners that can be simulated");
    app.add_option("--model", options.model, "The simulated scanner (default: " + options.model + ")")
        ->type_name("NAME")
        ->check([](const std::string& name) {
            // An empty answer accepts the name; any other text becomes the error.
            return sim::FindModel(name) ? "" : "there is no model \"" + name + "\"; see --list-models";
        });
    AddChoice<SourceKind>(app, "--source", options.source,
                          {{"cleanup", SourceKind::Cleanup}, {"plain", SourceKind::Plain}},
                          "With or without image cleanup (default: cleanup)");
    AddChoice<sim::Transport>(app, "--transport", options.transport,
                              {{"usb", sim::Transport::Usb}, {"aspi", sim::Transport::Aspi}},
                              "How the scanner is attached (default: usb)");
}

void AddBatchOptions(CLI::App& app, Options& options) {
    using enum sim::ColorMode;
    Choices<int> resolutions;
    // Choices are matched as text: "200" is found, "0200" is not.
    for (const int dpi : Resolutions()) resolutions.emplace_back(std::to_string(dpi), dpi);

    app.add_option("--sheets", options.sheets, "Letter sheets in the feeder (default: 3)")
        ->type_name("N")
        ->check(CLI::Range(0, kMostSheets).description(""));
    app.add_flag("--duplex", options.batch.duplex, "Scan both sides");
    AddChoice<sim::ColorMode>(app, "--mode", options.batch.mode,
                              {{"bitonal", Bitonal}, {"gray", Gray}, {"color", Color}},
                              "The colour mode (default: gray)");
    AddChoice(app, "--dpi", options.batch.dpi, resolutions, "The resolution (default: 200)");
    AddChoice<std::uint32_t>(
        app, "--dialog", options.dialog,
        {{"about", zyv::dialog::kAbout}, {"properties", zyv::dialog::kAdvancedProperties}},
        "Show this dialog before the scan (Windows builds)");
}

void AddOutputOptions(CLI::App& app, Options& options) {
    app.add_option("--out", options.folder, "The folder for the pages (default: scans)")
        ->type_name("DIR")
        ->check([](const std::string& name) { return name.empty() ? "the folder needs a name" : ""; });
    app.add_option("--trace", options.traceFile, "Write a line for each command to the scanner")
        ->type_name("FILE");
    app.add_option("--dump", options.dumpFile, "Write the host's bags and each page's results")
        ->type_name("FILE");
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App app("Runs the scanner driver module in a stand-in host, against a simulated scanner.",
                 "qmdscan");
    app.allow_windows_style_options(false);  // under Wine, a path may start with a slash
    AddScannerOptions(app, options);
    AddBatchOptions(app, options);

    std::vector<std::string> settings;
    // One text for each --set: as a vector option it would otherwise go on to take the arguments
    // after it.
    app.add_option("--set", settings, "A user setting: a number, or else a text; repeatable")
        ->type_name("KEY[@ATTRIBUTE]=VALUE")
        ->allow_extra_args(false);
    std::string fault;
    app.add_option("--fault", fault, "A condition that the scanner raises at that sheet")
        ->type_name("jam|multifeed|cover-open@SHEET");

    AddOutputOptions(app, options);
    app.add_flag("--info", options.info, "Show the module's record size and fields, and scan nothing");
    app.add_option("--module", options.module,
                   "The module to load (default: ZyvScsi.qmd beside this program)")
        ->type_name("FILE");
    try {
        app.parse(argc, argv);
        for (const std::string& setting : settings) options.settings.push_back(ParseSetting(setting));
        // Converted after the parse, so that the sheet is checked against the final count wherever
        // --sheets stood on the line.
        if (app.count("--fault")) options.fault = ParseFault(fault, options.sheets);
    } catch (const CLI::ParseError& error) {
        // The exit call prints the help or the error. A request for help gives 0 there, and every
        // other code becomes 2.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kExitBadArguments;
    }
    return std::nullopt;
}

}  // namespace rig::qmdscan
