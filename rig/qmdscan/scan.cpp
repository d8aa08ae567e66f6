/*
 * Runs one batch from the simulated scanner into the page folder, with a trace and a dump if they
 * are named. Scan builds a ScanRun, which owns the output files, the scanner, the host bag, the
 * module and the session. Run then loads the feeder, opens and configures the source, scans,
 * closes and reports. The session hands each received side to Keep, which writes it to a file and
 * counts it.
 */
#include "qmdscan/scan.h"

#include "host/stand_in_host.h"
#include "platform/status.h"
#include "qmdscan/dump.h"
#include "qmdscan/page_folder.h"
#include "session/module.h"
#include "session/status_text.h"

namespace rig::qmdscan {
namespace {

// Flushed at once, so that each line appears as it happens even when the output goes to a pipe.
void Say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

// A named file is created right here, so one that cannot be created ends the run before the
// scanner is opened.
std::optional<OutputFile> CreateIfNamed(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional<OutputFile>(name);
}

class ScanRun {
public:
    ScanRun(EntryFunction* entry, const Options& options)
        : m_options(options),
          m_folder(options.folder),
          m_trace(CreateIfNamed(options.traceFile)),
          m_dump(CreateIfNamed(options.dumpFile)),
          m_scanner(options.model, options.transport),
          m_module(entry),
          m_session(m_module.Link(), m_bag, [this](const ReceivedSide& side) { Keep(side); }) {}

    void Run() {
        SetUpScanner();
        OpenSource();
        if (m_options.dialog) ShowDialog(*m_options.dialog);

        // The result is judged only after the bags are dumped, the session closed and the
        // complaints printed, so a stopped scan leaves these too. When both the scan and the close
        // fail, the scan's status is the one reported.
        const int result = m_session.ScanBatch();
        Say(std::to_string(m_pages) + (m_pages == 1 ? " page in " : " pages in ") + m_options.folder);
        DumpHostBags();
        const int closed = m_session.Close();
        ReportMisbehaviour();

        if (!FeederRanEmpty(result)) throw std::runtime_error("the scan stopped: " + StatusText(result));
        Check(closed, "close the scanner");
        m_module.Terminate();
        // The files close after the terminate, because Close gives up the handle that the trace
        // lines are written to.
        if (m_trace) m_trace->Close();
        if (m_dump) m_dump->Close();
    }

private:
    void SetUpScanner() {
        m_scanner.KeepHistory(false);
        m_scanner.Load(m_options.sheets);
        if (m_options.fault) m_scanner.RaiseAt(m_options.fault->sheet, m_options.fault->condition);
        // Set up before the source is opened, so that the trace has the commands of the opening
        // too.
        if (m_trace) {
            m_scanner.OnCommand(
                [this](const sim::Exchange& command) { m_trace->WriteLine(sim::TraceLine(command)); });
        }
    }

    void OpenSource() {
        StoreUserSettings();
        m_session.ChooseSource(m_options.source);
        Check(m_session.Open(), "open the scanner");
        Say("Source: " + m_module.Text(zyv::field::kDriverName));
        Check(m_session.Configure(m_options.batch), "set the batch up");
        // The open has read some of them, and both steps may have written over others.
        StoreUserSettings();
    }

    void StoreUserSettings() const {
        for (const auto& [key, attribute, value] : m_options.settings) {
            if (const auto* number = std::get_if<std::uint32_t>(&value)) {
                m_bag.ui.Set(key, *number, attribute);
            } else {
                m_bag.ui.SetText(key, std::get<std::string>(value), attribute);
            }
        }
    }

    void ShowDialog(std::uint32_t dialog) {
        const int result = m_session.ShowDialog(dialog);
        // Cancelling the dialog is no failure; the scan goes on.
        if (result != zyv::status::kCancelled) Check(result, "show the dialog");
    }

    void Keep(const ReceivedSide& side) {
        // A property that the image lacks prints as 0.
        const auto size = [&](std::uint32_t property) {
            return std::to_string(host::ImageProperty(side.image, property).value_or(0));
        };
        const std::string name = m_folder.Add(side.side, EncodeImage(side.image));
        ++m_pages;
        Say(name + ": " + size(host::property::kWidth) + " x " + size(host::property::kLength) + " pixels");

        if (m_dump && side.page.handle) {
            // "page-0002-back.png" becomes "page-0002-back", the name of the page's bag in the
            // dump.
            const std::string page = name.substr(0, name.rfind('.'));
            DumpBag(*m_dump, page, side.page);
            // The side's next page writes over the results that are kept here.
            DumpBag(*m_dump, page + ".persistent", m_bag.Persistent(side.side));
        }
        // Comes after the dump, which still reads the page, and is done without a dump as well.
        m_bag.DropPages();
    }

    void DumpHostBags() {
        if (!m_dump) return;
        DumpBag(*m_dump, "host", m_bag);
        DumpBag(*m_dump, "ui.bag", m_bag.ui);
    }

    void ReportMisbehaviour() const {
        for (const host::Assertion& report : host::TakeAssertions()) {
            std::fprintf(stderr, "qmdscan: assertion in %s: %s\n", report.unit.c_str(),
                         report.condition.c_str());
        }
        for (const std::string& violation : m_scanner.Violations()) {
            std::fprintf(stderr, "qmdscan: the scanner refused a command: %s\n", violation.c_str());
        }
    }

    // The module goes first, because it talks to the scanner, and the scanner writes the trace.
    const Options& m_options;
    PageFolder m_folder;
    std::optional<OutputFile> m_trace;
    std::optional<OutputFile> m_dump;
    sim::Scanner m_scanner;
    host::HostBag m_bag = host::MakeHostBag();
    Module m_module;
    Session m_session;
    // Counts sides, so a sheet that arrives as front and back adds 2.
    int m_pages = 0;
};

}  // namespace

void Scan(EntryFunction* entry, const Options& options) { ScanRun(entry, options).Run(); }

}  // namespace rig::qmdscan
