// Decides, before a start, whether pages are cleaned up in the hardware or by the host (dwVuroMode).
#pragma once

#include <cstdint>

#include "framework/record.h"

namespace zyv {

class OperatingModeChoice {
public:
    // `hostBuffers`: the scanner lets the host manage its image buffers.
    OperatingModeChoice(QMDSpec& record, host::Bag settings, bool hostBuffers)
        : m_record(record), m_settings(settings), m_hostBuffers(hostBuffers) {}

    // Sets the mode and its flags in the record and, unless for a rescan, tells the host.
    [[nodiscard]] int Decide(bool rescan);

private:
    [[nodiscard]] int ReadPreferences();
    [[nodiscard]] int DecideProvisionally();
    [[nodiscard]] int DecideForStart();
    void Choose(bool software, bool decided);
    [[nodiscard]] int ChooseAndOfferBuffers(bool software);

    QMDSpec& m_record;
    const host::Bag m_settings;
    const bool m_hostBuffers;
    bool m_autoProfile = false;
    bool m_stopsAtEveryPage = false;
};

}  // namespace zyv
