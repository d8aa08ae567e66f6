// The least that any driver must do for a side: send its image READs, and store the bytes.
#pragma once

#include "feed.h"

namespace bench {

class Floor {
public:
    // Learns the READs by watching the module take one side.
    explicit Floor(Feed& feed);

    // Takes the feed's next side, past the module, and lets go of it.
    void NextSide();

private:
    struct Read {
        rig::sim::Bytes cdb;
        std::size_t received;
    };

    void Store() const;

    std::vector<Read> m_reads;
    std::size_t m_sideSize = 0;
    rig::sim::PageFormat m_format;
    rig::sim::Bytes m_buffer;
};

}  // namespace bench
