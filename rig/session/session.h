// The host's side of a batch, over any initialised module. Every step answers the module's status.
//
//     Module module(entry);
//     Session session(module.Link(), host::MakeHostBag(), [](const ReceivedSide& side) { ... });
//     session.ChooseSource(SourceKind::Cleanup);
//     Check(session.Open(), "open the scanner");
//     Check(session.Configure({.duplex = true}), "set the batch up");
//     const bool complete = FeederRanEmpty(session.ScanBatch());
#pragma once

#include <functional>

#include "host/bags.h"
#include "scanner/page.h"
#include "session/module_link.h"

namespace rig {

enum class SourceKind { Plain, Cleanup };

// On letter paper, from the feeder.
struct BatchSettings {
    bool duplex = false;
    sim::ColorMode mode = sim::ColorMode::Gray;
    int dpi = 200;
};

// The resolutions that a host can ask for, in ascending order.
std::vector<int> Resolutions();

// The image lasts for the call that hands it over, or for as long as the host keeps the page bag.
struct ReceivedSide {
    host::Side side = host::Side::Front;
    std::uint32_t image = 0;
    host::Bag page;  // with the results; the plain source has none
};

// Whether the status is the regular end of a batch.
bool FeederRanEmpty(int status);

class Session {
public:
    // May throw, which abandons the batch. The page bags pile up until somebody calls DropPages.
    using Receiver = std::function<void(const ReceivedSide&)>;

    Session(ModuleLink module, host::HostBag bag, Receiver receiver);

    void ChooseSource(SourceKind source);  // before the open
    [[nodiscard]] int Open();
    [[nodiscard]] int Close();
    [[nodiscard]] int ShowDialog(std::uint32_t dialog);
    [[nodiscard]] int Configure(const BatchSettings& settings);

    // BeginBatch, Start, every side, and EndBatch whatever happened. Answers what ended the batch.
    [[nodiscard]] int ScanBatch();

    [[nodiscard]] int BeginBatch();
    // Both hand the side that the module delivers, if any, to the receiver. A start begins at the front.
    [[nodiscard]] int Start();
    [[nodiscard]] int NextSide();  // an empty image, should the module claim success without one
    [[nodiscard]] int EndBatch();

    const BatchSettings& Settings() const { return m_settings; }

private:
    int RunPageCommand(std::uint32_t subCode);
    int TakeFromPageBag();
    int TakeFromField(bool required);
    void DiscardFromField();
    void Receive(std::uint32_t image, host::Bag page);

    ModuleLink m_module;
    host::HostBag m_bag;
    Receiver m_receiver;
    SourceKind m_source = SourceKind::Plain;
    BatchSettings m_settings;
    host::Side m_side = host::Side::Front;
};

}  // namespace rig
