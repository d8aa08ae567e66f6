#include "feed.h"

#include <tuple>

#include "clock/instant_clock.h"

namespace bench {

using rig::Check;

rig::host::HostBag Feed::FreshHost() {
    rig::host::Reset();
    rig::host::SetConfig(rig::host::kProductKey, "Path", ZYV_PROGRAM_FOLDER);
    return rig::host::MakeHostBag();
}

Feed::Feed(const rig::sim::Model& model, rig::sim::ColorMode mode, int sheets, bool smallSides)
    : m_scanner(model) {
    constexpr std::uint32_t kA4 = 0x10;
    m_scanner.KeepHistory(false);
    m_scanner.ReusePages();
    if (smallSides) m_scanner.LimitImage(96, 64);

    // The pauses of the open and the start are not worth waiting for. The sides are on the real clock.
    const rig::InstantClock clock;
    m_session.ChooseSource(rig::SourceKind::Cleanup);
    Check(m_session.Open(), "open the scanner");
    Check(m_session.Configure({.mode = mode, .dpi = 300}), "set the batch up");
    Check(m_module.Link().SetField(zyv::field::kPaperSize, kA4), "choose A4");
    m_bag.ui.Set("JPEG.Enable", 0);

    // A batch of one sheet has the scanner paint its page, outside any timing.
    m_scanner.Load(1);
    if (const int ended = m_session.ScanBatch(); !rig::FeederRanEmpty(ended)) Check(ended, "scan one sheet");

    m_scanner.Load(sheets);
    Check(m_session.BeginBatch(), "begin the batch");
    Check(m_session.Start(), "start the feed");
}

Feed::~Feed() { std::ignore = m_session.EndBatch(); }

void Feed::NextSide() { Check(m_session.NextSide(), "scan a side"); }

}  // namespace bench
