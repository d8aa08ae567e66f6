// qmdscan: a small host program for the driver module, which it reaches through the export alone.
#include <cstdio>
#include <cstdlib>

#include "clock/instant_clock.h"
#include "host/settings.h"
#include "locks/in_process_locks.h"
#include "platform/os/library.h"
#include "qmdscan/info.h"
#include "qmdscan/options.h"
#include "qmdscan/scan.h"

namespace rig::qmdscan {
namespace {

std::string ProgramFolder() {
    static const char anchor = 0;
    const std::string file = zyv::os::ModuleFileName(zyv::os::ModuleContaining(&anchor));
    const std::size_t separator = file.find_last_of("/\\");
    return separator == std::string::npos ? "." : file.substr(0, separator);
}

void ListModels() {
    for (const sim::Model& model : sim::Models()) std::puts(model.name.c_str());
}

void RunModule(const Options& options) {
    // A simulated scanner needs no pauses, and no other process can use it. These two reach the native
    // module only: the Windows one has its own clock and locks, as it is shipped.
    InstantClock clock;
    InProcessLocks locks;
    host::SetConfig(host::kProductKey, "Path", ProgramFolder());  // the USB bridge lies below it

    const std::string file = options.module.empty() ? ProgramFolder() + "\\ZyvScsi.qmd" : options.module;
    const zyv::os::Library library(zyv::os::OpenLibrary(file));
    if (!library) throw std::runtime_error("cannot load " + file);
    EntryFunction* entry = nullptr;
    zyv::os::FindFunction(library.get(), "_QMD_ProcessProc", entry);
    if (!entry) throw std::runtime_error(file + " is not a driver module");

    if (options.info) {
        Module module(entry);
        PrintInfo(module);
        module.Terminate();
    } else {
        Scan(entry, options);
    }
}

}  // namespace
}  // namespace rig::qmdscan

int main(int argc, char** argv) {
    try {
        rig::qmdscan::Options options;
        if (const auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;
        if (options.listModels) {
            rig::qmdscan::ListModels();
        } else {
            rig::qmdscan::RunModule(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qmdscan: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
