// The endorser of the Fujitsu command set and the imprinters of the extended one. Each setter takes the
// data of one command and answers false when they are malformed.
#pragma once

#include <bitset>

#include "scanner/reports.h"

namespace rig::sim {

class Endorser {
public:
    bool SetControl(ByteView data);
    bool SetFormat(ByteView data);
    bool SetImprinterPage(ByteView data);
    bool SetImprinterText(ByteView data);

    std::optional<Imprint> Print(int sheet, int patchCode);

    // The text with its placeholder, and the counter of the next sheet: the board reports these.
    const std::string& Text() const { return m_text; }
    std::uint32_t Counter() const { return m_counter; }

private:
    std::string Compose() const;

    std::bitset<8> m_printersOn;
    std::string m_text;
    std::uint32_t m_counter = 0;
    int m_step = 0;
    std::size_t m_digits = 0;  // of a counter that is appended when the text has no place for it
    bool m_printOnPatch = false;
    std::optional<int> m_stepPatch;
    std::optional<int> m_resetPatch;
    std::uint32_t m_resetValue = 0;
};

}  // namespace rig::sim
