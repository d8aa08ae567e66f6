#include "qmdscan/options.h"

#include <CLI/CLI.hpp>

namespace rig::qmdscan {

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App app("Runs the scanner driver module in a stand-in host.", "qmdscan");
    app.add_flag("--info", options.info, "Show the module's record size and fields");
    app.add_option("--module", options.module,
                   "The module to load (default: ZyvScsi.qmd beside this program)")
        ->type_name("FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    return std::nullopt;
}

}  // namespace rig::qmdscan
