// Sources that write down what the entry asks of them, and a fixture that puts them into the catalogue.
#pragma once

#include <map>
#include <new>
#include <utility>

#include "entry/source_catalog.h"
#include "support/host_fixture.h"

namespace zyv {

using Steps = std::vector<std::string>;

// What the probes of a test share.
struct Script {
    // In the order in which the handlers ran. TakeSteps empties it, so a test compares what
    // happened since the last look.
    Steps steps;
    std::map<std::string, int> answers;  // by step; the others answer 0
    std::string throwingStep;
    std::string detected = "ACME X1";
    std::string selectedText;  // the parameter of sub-code 1027
    // While this is empty the probe leaves the driver's lists as they are, and the unlock list is
    // not used either.
    LockList lockList;
    LockList unlockList;
    // Goes up in a probe's constructor and down in its destructor. A value other than 0 after a
    // test means a source was leaked or deleted twice.
    int liveSources = 0;

    // Notes the step before it throws, so the step that failed still appears in the list. Looking
    // up an unscripted name adds it to the map with 0, the answer for success.
    int Step(const std::string& name) {
        steps.push_back(name);
        if (name == throwingStep) throw std::bad_alloc();
        return answers[name];
    }
};

class ProbeSource : public SourceQMD {
public:
    ProbeSource(QMDSpec* record, Script& script, std::string name)
        : SourceQMD(record), m_script(script), m_name(std::move(name)) {
        ++m_script.liveSources;
    }
    ~ProbeSource() override { --m_script.liveSources; }

    std::string GetName() override { return m_name; }
    int DetectScanner(std::string& detected) override {
        detected = m_script.detected;
        return m_script.Step("detect");
    }
    int LockDevice(std::uint32_t, std::uint32_t) override { return m_script.Step("lock"); }
    int UnlockDevice(std::uint32_t, std::uint32_t) override { return m_script.Step("unlock"); }
    // Reads its answer without noting a step, as OnSourceCommand does, so neither shows up in the
    // lists that tests compare.
    int WaitForPrefetchThread() override { return m_script.answers["wait for thread"]; }
    int StopPrefetchThread() override { return m_script.Step("stop thread"); }

    int OnSourceCommand(const HostCall&) override { return m_script.answers["any command"]; }
    int OnTerminate(const HostCall&) override { return m_script.Step("terminate"); }
    int OnClose(const HostCall&) override { return m_script.Step("close"); }
    int OnPrepareAcquisition(const HostCall&) override { return m_script.Step("prepare"); }
    int OnAcquirePage(const HostCall& call) override {
        // The entry has to set the flag for the length of a start and clear it again before a page
        // reaches this handler.
        EXPECT_EQ(m_lpQMDSpec->bStartInProgress, call.subCode == 13 ? 1u : 0u);
        return m_script.Step(call.subCode == 13 ? "start" : "page");
    }
    int OnSourceSelected(const HostCall& call) override {
        // Takes the length from the call and does not look for a terminator, so a wrong size would
        // show in the text.
        m_script.selectedText.assign(static_cast<const char*>(call.param), call.paramSize);
        if (!m_script.lockList.empty()) {
            // The driver keeps pointers into the script, so the lists have to outlive it. They are
            // in place before the open that follows the selection, and so that open can already
            // lock.
            m_pLockList = &m_script.lockList;
            m_pUnlockList = &m_script.unlockList;
        }
        return m_script.Step("selected");
    }
    int OnOpen(const HostCall&) override { return m_script.Step("open"); }

private:
    Script& m_script;
    std::string m_name;
};

// Creates a driver of the given name; none when the name is empty.
class ProbeDescriptor : public ProbeSource {
public:
    // Keeps a second reference to the script, because the one in the base class is private.
    ProbeDescriptor(QMDSpec* record, Script& script, std::string driverName)
        : ProbeSource(record, script, "N/A "), m_shared(script), m_driverName(std::move(driverName)) {}

    std::unique_ptr<SourceQMD> CreateScanObject() override {
        if (m_driverName.empty()) return nullptr;
        // Goes through Step so that the creation has its place in the order and can be made to
        // throw. Its answer is not used.
        m_shared.Step("create " + m_driverName);
        return std::make_unique<ProbeSource>(m_lpQMDSpec, m_shared, m_driverName);
    }

private:
    Script& m_shared;
    std::string m_driverName;
};

class ProbeFixture : public HostFixture {
protected:
    void SetUp() override { InitializeWithProbe(); }
    void TearDown() override {
        // Scripted failures go first; otherwise a refused or throwing terminate could keep the
        // base class from releasing the sources that are counted below.
        m_script.answers.clear();
        m_script.throwingStep.clear();
        HostFixture::TearDown();
        EXPECT_EQ(m_script.liveSources, 0);
    }

    // Initialises the record, then puts a probe in the place of the generic source.
    void InitializeWithProbe() {
        ASSERT_EQ(Initialize(), 0);
        SourceQMD*& generic = g_sourceCatalog.at("0 Unknown Source");
        // The new probe is in the catalogue before the old source is deleted. The reference makes
        // the exchange change the catalogue's own pointer.
        delete std::exchange(generic, new ProbeSource(&m_record, m_script, "generic"));
        // The record has a pointer of its own to the base source, so it has to follow the
        // exchange, and the new object has to register its handlers itself.
        m_record.lpBaseQmd = generic;
        ASSERT_EQ(generic->RegisterHostHandlers(), 0);
    }

    SourceQMD* AddModel(const std::string& key, std::string driverName) {
        // The catalogue takes over the new descriptor. The key should be a new one, because an
        // entry already there would be overwritten without being deleted.
        return g_sourceCatalog[key] = new ProbeDescriptor(&m_record, m_script, std::move(driverName));
    }
    // Takes the name by value, which gives the message a writable buffer that lasts until the call
    // returns.
    int Select(std::string name = "") { return Send(0x0402, 0, 0, name.data()); }
    Steps TakeSteps() { return std::exchange(m_script.steps, {}); }

    Script m_script;
};

}  // namespace zyv
