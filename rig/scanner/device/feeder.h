// The paper path: which sheet and side come next. A sheet counts as in the hopper until its last side
// has left.
#pragma once

#include "scanner/page.h"

namespace rig::sim {

class Feeder {
public:
    void Load(int sheets) { m_sheets += sheets; }
    int Sheets() const { return m_sheets; }
    SideId Next() const { return m_next; }
    bool Running() const { return m_running; }
    bool Duplex() const { return m_duplex; }
    bool BetweenSheets() const { return !m_picked; }

    void Start(bool duplex) {
        Stop();
        m_running = true;
        m_duplex = duplex;
    }

    // A sheet whose front has left is ejected; any other goes back.
    void Stop() {
        if (m_next.side == Side::Back) MoveOn(1);
        m_picked = false;
        m_running = false;
    }

    void Pick() { m_picked = true; }

    void FinishSide() {
        if (m_duplex && m_next.side == Side::Front) {
            m_next.side = Side::Back;
        } else {
            MoveOn(1);
        }
    }

    void GoBackTo(int sheet) { MoveOn(sheet - m_next.sheet); }

private:
    void MoveOn(int sheets) {
        m_sheets -= sheets;
        m_next = {m_next.sheet + sheets, Side::Front};
        m_picked = false;
    }

    int m_sheets = 0;
    SideId m_next{1, Side::Front};
    bool m_picked = false;
    bool m_running = false;
    bool m_duplex = false;
};

}  // namespace rig::sim
