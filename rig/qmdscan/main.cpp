// qmdscan: a small host program for the driver module.
#include <cstdio>
#include <cstdlib>

#include "qmdscan/info.h"
#include "qmdscan/module.h"
#include "qmdscan/options.h"

namespace rig::qmdscan {
namespace {

std::string ProgramFolder() {
    static const char anchor = 0;
    const std::string file = zyv::os::ModuleFileName(zyv::os::ModuleContaining(&anchor));
    const std::size_t separator = file.find_last_of("/\\");
    return separator == std::string::npos ? "." : file.substr(0, separator);
}

void Run(const Options& options) {
    Module module(options.module.empty() ? ProgramFolder() + "\\ZyvScsi.qmd" : options.module);
    // TODO: scan, unless --info is given.
    PrintInfo(module);
    module.Terminate();
}

}  // namespace
}  // namespace rig::qmdscan

int main(int argc, char** argv) {
    try {
        rig::qmdscan::Options options;
        if (const auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;
        rig::qmdscan::Run(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qmdscan: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
