// A running batch of raw A4 sides at 300 dpi, from a simulated scanner through the image-cleanup source.
#pragma once

#include "host/stand_in_host.h"
#include "locks/in_process_locks.h"
#include "scanner/scanner.h"
#include "session/module.h"
#include "session/session.h"

namespace bench {

// Every member throws when the module refuses.
class Feed {
public:
    Feed(const rig::sim::Model& model, rig::sim::ColorMode mode, int sheets, bool smallSides = false);
    ~Feed();

    // Takes one side through the export, and lets go of it.
    void NextSide();
    rig::sim::Scanner& Scanner() { return m_scanner; }

private:
    rig::InProcessLocks m_locks;
    rig::sim::Scanner m_scanner;
    rig::host::HostBag m_bag = FreshHost();
    rig::Module m_module{QMD_ProcessProc};
    rig::Session m_session{m_module.Link(), m_bag, [this](const rig::ReceivedSide&) { m_bag.DropPages(); }};

    static rig::host::HostBag FreshHost();
};

}  // namespace bench
