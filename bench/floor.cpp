/*
 * Sends the READ commands of one raw side to the simulated scanner again and stores the bytes as
 * an image, without going through the feed's session. The constructor has the feed take one side
 * and records its READs; NextSide repeats those commands and ends in Store. The size, format and
 * buffer found for that one side serve for every later side, so the sides must all be alike.
 */
#include "floor.h"

#include "drivers/byte_order.h"
#include "platform/host/image_library.h"
#include "scanner/bus.h"

namespace bench {
namespace {

namespace sim = rig::sim;
using rig::Check;

std::uint32_t LengthAsked(const sim::Bytes& cdb) { return zyv::LoadBig(cdb, 6, 3); }

}  // namespace

Floor::Floor(Feed& feed) {
    feed.Scanner().KeepHistory(true);
    feed.NextSide();
    feed.Scanner().KeepHistory(false);

    for (const sim::Exchange& read : feed.Scanner().Log(sim::ImageRead())) {
        m_reads.push_back({read.cdb, read.inLength});
        // The side size is still the offset of this READ here. If two READs ask for 100 bytes and
        // get 100 and 40, the buffer ends at 200 and the side size at 140.
        m_buffer.resize(m_sideSize + LengthAsked(read.cdb));
        m_sideSize += read.inLength;
    }
    m_format = feed.Scanner().Format();
    if (m_format.jpeg || m_reads.empty()) throw std::runtime_error("the side is not raw");
}

void Floor::NextSide() {
    std::optional<sim::bus::Completion> last;
    std::size_t at = 0;
    for (const Read& read : m_reads) {
        const auto block = std::span(m_buffer).subspan(at, LengthAsked(read.cdb));
        // An outcome is tested only when another READ follows, so the last READ may end otherwise
        // than Good.
        if (last && last->outcome != sim::Outcome::Good) throw std::runtime_error("a bare READ failed");
        last = sim::bus::Execute(sim::Transport::Usb, {0, 0}, {read.cdb, block, sim::bus::Direction::In});
        at += read.received;
    }
    Store();
}

void Floor::Store() const {
    using zyv::host::ImageProperty;
    const std::uint32_t bits = m_format.mode == sim::ColorMode::Bitonal ? 1 : 8;
    const std::uint32_t samples = m_format.mode == sim::ColorMode::Color ? 3 : 1;

    zyv::host::StoredImage image;
    Check(image.Create(), "create an image");
    Check(zyv::host::SetImageProperties(image.Handle(), {{ImageProperty::BitsPerSample, bits},
                                                         {ImageProperty::SamplesPerPixel, samples}}),
          "describe the image");
    Check(image.CommitFormat(), "commit its format");
    Check(image.BeginWrite(true, m_sideSize / m_format.length), "begin to write");
    Check(image.WriteAll(std::span(m_buffer).first(m_sideSize)), "store the side");
}

}  // namespace bench
