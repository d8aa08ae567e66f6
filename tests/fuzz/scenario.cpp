#include "fuzz/scenario.h"

#include <algorithm>

#include "clock/instant_clock.h"
#include "drivers/page_ring.h"
#include "fuzz/typist.h"
#include "host/stand_in_host.h"
#include "locks/in_process_locks.h"
#include "platform/host/setting_keys.h"
#include "scanner/features.h"
#include "scanner/fronts/port_driver.h"
#include "session/module.h"
#include "support/scripted_dialogs.h"

namespace zyv::fuzz {
namespace {

namespace host = rig::host;

// A scanner that is busy, or waits for its operator, is rightly waited for without end. So the lies stop.
constexpr std::size_t kLastEditedCommand = 400;
// A batch loads two sheets, which have four sides, so this many rounds can only mean that it goes
// on for ever.
constexpr int kEndlessBatch = 1000;  // sides
// The third error ends the batch.
constexpr int kErrorsPerBatch = 2;

// Only the host's thread resumes the prefetch thread, so once that is parked a wait can only run out.
class ImpatientClock : public rig::InstantClock {
public:
    // Ignores the time limit it is given and looks again every millisecond. The prefetch thread
    // itself never gives up; another thread does once the ring is parked. The lock is released
    // while the ring is asked, so the state may change in between, and the answer is therefore
    // taken from ready() again under the lock.
    bool WaitFor(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, Milliseconds,
                 const std::function<bool()>& ready) override {
        while (!changed.wait_for(lock, Milliseconds(1), ready)) {
            lock.unlock();
            const bool hopeless = !ThePageRing().IsPrefetchThread() && ThePageRing().IsParked();
            lock.lock();
            if (hopeless) return ready();
        }
        return true;
    }
};

sim::Model ModelOf(const Scenario& scenario) {
    sim::Model model = sim::ModelNamed(scenario.model);
    if (scenario.buffers) model = model.WithBuffers(*scenario.buffers);
    if (!scenario.orients) return model;
    return model.With(sim::feature::kOrientationPass).With(sim::feature::kOrientationDetection);
}

// Result::commands, and through it the vocabulary, is made of these kinds, so an edit drawn from
// there compares equal to the command it was learnt from.
CommandKind KindOf(const sim::Exchange& command) { return {command.cdb[0], command.cdb[2]}; }

// The stand-in's JPEG decoder is not made for damaged data, and is not what we test. So it refuses them.
void ProtectDecoderFrom(const sim::Reply& damaged) {
    // Apply calls this before it changes anything, while the JPEG start marker 0xFF 0xD8 is still
    // there to be seen. Afterwards an edit at offset 0 could have overwritten it, and the decoder
    // would be given the damaged data.
    if (damaged.data.size() < 2 || damaged.data[0] != 0xFF || damaged.data[1] != 0xD8) return;
    for (const char* function : {"PXLImageCopy", "PXLStorageGetImage"}) {
        host::FailEveryCall(function, status::kInvalidImageFormat);
    }
}

// Bytes go in before the length changes, so the offset wraps at the reply's own length: three
// bytes at offset 10 of a 12-byte reply land at 10, 11 and 0. An empty reply is left out, as the
// remainder would divide by 0. A length beyond the data fills up with zeros.
void Apply(const ReplyEdit& edit, sim::Reply& reply) {
    if (!edit.bytes.empty() || edit.length) ProtectDecoderFrom(reply);
    for (std::size_t i = 0; i < edit.bytes.size() && !reply.data.empty(); ++i) {
        reply.data[(edit.offset + i) % reply.data.size()] = edit.bytes[i];
    }
    if (edit.length) reply.data.resize(*edit.length);
    if (edit.outcome) {
        reply.outcome = *edit.outcome;
        reply.sense = edit.sense;
    }
}

class Player {
public:
    // Keeps references to both arguments, so they must outlive the Player.
    Player(const Scenario& scenario, Result& result)
        : m_scenario(scenario), m_result(result), m_scanner(ModelOf(scenario), scenario.transport) {
        m_scanner.KeepHistory(false);
        m_scanner.LimitImage(64, 32);
        m_scanner.SetIccProfile(sim::Side::Front, sim::Bytes(300, 1));
        // Edit is called for every command, not just for those that some edit names, because it
        // also records the kinds that Learn collects.
        m_scanner.Rewrite(sim::AnyCommand(),
                          [this](const auto& command, auto& reply) { Edit(command, reply); });
        m_dialogs.m_edit = [this](ZyvScsiAdvProperties& properties) { Type(m_scenario.typed, properties); };
    }

    // The settings are stored again after Configure so that they win over whatever the opening and
    // the batch settings have written. Statuses are ignored on purpose: the module may refuse
    // anything, as long as it leaves no fault behind.
    void Run() {
        StoreSettings(false);
        m_session.ChooseSource(m_scenario.source);
        m_result.opened = m_session.Open();
        if (m_result.opened == status::kOk) {
            std::ignore = m_session.Configure(m_scenario.batch);
            if (m_scenario.orients) OfferOrientationModule();
            StoreSettings(false);
            for (int batch = 0; batch < kBatches; ++batch) {
                ScanBatch();
                // Comes after the first batch, so the second one runs with what the dialogs have
                // changed.
                if (m_scenario.configures && batch == 0) Configure();
            }
            std::ignore = m_session.Close();
        }
        // Done even when the open has failed, or what is still held would count as leaked. The
        // image goes first, because it is read and cleared through the module that Terminate ends.
        DiscardFieldImage();
        m_module.Terminate();
        m_bag.DropPages();
    }

private:
    // On either thread, under the scanner's lock.
    void Edit(const sim::Exchange& command, sim::Reply& reply) {
        // Later commands are not recorded either.
        if (command.number > kLastEditedCommand) return;
        m_result.commands.push_back(KindOf(command));
        for (ReplyEdit& edit : m_edits) {
            if (edit.commands && edit.commands != KindOf(command)) continue;
            // While skip counts down, times is left alone, since && stops at the first false. With
            // skip 1 and times 2 the first match passes, the second and third are changed, and the
            // fourth finds times at 0. Several edits can change the same reply, in list order.
            if (edit.skip-- <= 0 && edit.times-- > 0) Apply(edit, reply);
        }
    }

    // It accepts every page, and its verdict is whatever the settings hold.
    void OfferOrientationModule() {
        host::SetOtherModule([](const host::ProcessCall&) { return status::kOk; });
        std::ignore = m_link.Send(message::kSetField, field::kOrientationModule, this, sizeof(void*));
    }

    // Keeps the list's order, so a decoded setting is stored after a feature's setting of the same
    // name.
    void StoreSettings(bool duringBatch) {
        for (const Setting& setting : m_scenario.settings) {
            if (setting.duringBatch == duringBatch) Store(setting);
        }
    }

    // A field takes only numbers, and its name must be decimal or stoul throws. The configuration
    // holds text, so a number is written in decimal and bytes as 0. User settings keep the type of
    // the value.
    void Store(const Setting& setting) {
        const auto* number = std::get_if<std::uint32_t>(&setting.value);
        const auto* text = std::get_if<std::string>(&setting.value);
        if (setting.place == Place::Field) {
            if (number) std::ignore = m_link.SetField(std::stoul(setting.name), *number);
        } else if (setting.place == Place::Configuration) {
            host::SetConfig(setting.qualifier, setting.name,
                            text ? *text : std::to_string(number ? *number : 0));
        } else if (number) {
            m_bag.ui.Set(setting.name, *number, setting.qualifier);
        } else if (text) {
            m_bag.ui.SetText(setting.name, *text, setting.qualifier);
        } else {
            m_bag.ui.SetBuffer(setting.name, std::get<sim::Bytes>(setting.value), setting.qualifier);
        }
    }

    void Configure() {
        char noIniFile[] = "";
        std::ignore = m_link.Send(message::kSourceCommand, command::kLoadSettings, noIniFile);
        // A copy, because the module gets a writable pointer and the scenario is const. The size
        // counts the closing zero.
        std::string typed = m_scenario.typed;
        std::ignore =
            m_link.Send(message::kSetField, field::kCheckEndorserText, typed.data(), typed.size() + 1);
        // Showing the dialog is what runs Type, so the save below comes after the typing.
        std::ignore = m_session.ShowDialog(dialog::kAdvancedProperties);
        std::ignore = m_session.ShowDialog(dialog::kAbout);
        std::ignore = m_link.Send(message::kSourceCommand, command::kSaveSettings, noIniFile);
    }

    // Goes on after an error, as a host does whose operator has cleared it.
    void ScanBatch() {
        m_scanner.Load(kSheetsPerBatch);
        int result = m_session.BeginBatch();
        if (result == status::kOk) result = m_session.Start();
        // Each round judges the status of the call before it, then asks for the next side. Two
        // sheets with one side each take three rounds: two bring a page and the third finds the
        // feeder empty, with an interlude before the second and the third. Failed rounds count
        // too, so a batch of errors also comes to an end.
        for (int sides = 0, errors = 0; !rig::FeederRanEmpty(result); ++sides) {
            if (result != status::kOk) {
                DiscardFieldImage();
                ReadField(field::kScannerStatus);
                if (++errors > kErrorsPerBatch) break;
            }
            // By now one side has been asked for, so these settings change under a running batch.
            if (sides == 1) StoreSettings(true);
            if (sides == kEndlessBatch) {
                m_result.faults.push_back("the batch does not end");
                break;
            }
            if (sides > 0) PlayInterlude();
            result = m_session.NextSide();
        }
        m_result.endings.push_back(result);
        ReadField(field::kScannerStatus);
        std::ignore = m_session.EndBatch();
        DiscardFieldImage();
    }

    void PlayInterlude() {
        // The position is kept from batch to batch, so the second batch goes on where the first
        // stopped, and nothing is played once the list is used up.
        if (m_interludes == m_scenario.interludes.size()) return;
        switch (m_scenario.interludes[m_interludes++]) {
            case Interlude::ReadStatus: ReadField(field::kScannerStatus); break;
            case Interlude::ReadResults:
                for (const auto id : {field::kPackedFront, field::kPackedBack}) ReadField(id);
                break;
            case Interlude::Reprocess: std::ignore = m_link.SetField(field::kReprocess, 1); [[fallthrough]];
            case Interlude::Rescan:
                // The flag is set around these two commands only; left on, it would still hold for
                // the next ordinary side.
                m_bag.Set(key::kRexReascan, 1);
                std::ignore = m_link.Command(command::kPrepareAcquisition);
                std::ignore = m_link.Command(command::kAcquirePage);
                m_bag.Set(key::kRexReascan, 0);
                break;
            case Interlude::RequestStop: std::ignore = m_link.Command(command::kRequestStop); break;
            case Interlude::ResolveMultifeed: std::ignore = m_link.Command(command::kCommand62); break;
            case Interlude::DiscardMultifeed: std::ignore = m_link.Command(command::kCommand64); break;
            case Interlude::PauseFeed:
                for (const auto code : {command::kCommand65, command::kEndFeed})
                    std::ignore = m_link.Command(code);
                break;
            case Interlude::RewindEndorser: std::ignore = m_link.SetField(field::kRewindEndorser, 1); break;
            case Interlude::Restart: std::ignore = m_session.Start(); break;
            default: break;
        }
        // An interlude may have left an image in the field, which would count as leaked once the
        // next one replaced it.
        DiscardFieldImage();
    }

    void ReadField(std::uint32_t id) {
        std::vector<char> value(id == field::kScannerStatus ? sizeof(int) : 2048);
        std::ignore = m_link.GetField(id, value.data(), value.size());
    }

    // An image in the field is the host's, even after a failed page.
    void DiscardFieldImage() {
        // The handle must be read before the field is cleared, or nobody could free it. Clearing
        // the field keeps the module from using a freed image.
        host::DiscardImage(m_module.Number(field::kImage));
        std::ignore = m_link.SetField(field::kImage, 0);
    }

    void Receive(const rig::ReceivedSide& side) {
        ++m_result.sides;
        if (!host::IsLiveImage(side.image)) m_result.faults.push_back("a side came without its image");
        // With several cores it is the host that frees the scanner's buffers.
        const bool endsSheet = side.side == host::Side::Back || !m_scenario.batch.duplex;
        // With duplex the back ends the sheet, without it each side does. A missing setting counts
        // as off.
        if (endsSheet && m_bag.ui.Dword(key::kMultiCoreRexEnable).value_or(0)) {
            std::ignore = m_link.SetField(field::kFlushCount, 1);
        }
    }

    const Scenario& m_scenario;
    Result& m_result;
    // A copy, since Edit uses up skip and times while the scenario stays const.
    std::vector<ReplyEdit> m_edits = m_scenario.edits;
    std::size_t m_interludes = 0;
    ImpatientClock m_clock;
    rig::InProcessLocks m_locks;
    ScriptedDialogs m_dialogs;
    // Members are built in this order and destroyed in reverse. The driver comes before the
    // scanner, and the session comes last because it uses the link and the bag.
    std::unique_ptr<sim::PortDriver> m_portDriver =
        m_scenario.transport == sim::Transport::Port ? std::make_unique<sim::PortDriver>() : nullptr;
    sim::Scanner m_scanner;
    host::HostBag m_bag = host::MakeHostBag();
    rig::Module m_module{QMD_ProcessProc};
    rig::ModuleLink m_link = m_module.Link();
    rig::Session m_session{m_link, m_bag, [this](const rig::ReceivedSide& side) { Receive(side); }};
};

}  // namespace

Result Play(const Scenario& scenario, bool logCalls) {
    // Comes first, since it would also wipe the path and the call log set below.
    host::Reset();
    host::SetConfig(host::kProductKey, "Path", ZYV_PROGRAM_FOLDER);
    if (logCalls) host::StartCallLog();

    Result result;
    // The Player is a temporary and is gone at the end of this statement, so whatever its members
    // release is released before the handles are counted.
    Player(scenario, result).Run();
    if (host::CountOutstanding() != host::Outstanding{}) result.faults.push_back("a host handle leaked");
    std::ranges::copy(host::TakeBadReleases(), std::back_inserter(result.faults));
    return result;
}

}  // namespace zyv::fuzz
