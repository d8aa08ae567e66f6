// A small driver under the image-cleanup source, which records what it is offered and answers as told.
#pragma once

#include <deque>
#include <map>
#include <set>

#include "framework/cleanup/source_rex_qmd.h"
#include "support/host_fixture.h"

namespace zyv {

// The tests fill the script members before a call and read the recorded ones after it. The
// handlers they call, such as OnAcquirePage, are inherited, so the overrides stand in for the
// scanner side alone.
class ScriptedDriver : public SourceREXQMD {
public:
    using SourceREXQMD::SourceREXQMD;

    std::uint32_t GetCapability(Capability id, std::uint32_t) override {
        // Compared as numbers, so a test can write {30}. The second argument plays no part.
        return capabilities.contains(static_cast<int>(id));
    }
    std::uint32_t GetBoardOptions() override { return board; }
    int WaitForPrefetchThread() override { return waitAnswer; }
    void AdvanceEndorserCounter() override {
        ++counterSteps;
        // Steps are counted in either case; the inherited counter moves when a test asks for it.
        if (movesCounter) SourceREXQMD::AdvanceEndorserCounter();
    }

    int SetAttribute(const std::string& key, BagValue value, const std::string& attribute) override {
        // Recorded before the answer is taken, so refused offers are listed too.
        offered.push_back({key, attribute, value});
        return Next(settingAnswers[key]);
    }
    int GetAttribute(const std::string& key, BagValue* value, const std::string&) override {
        imageWhileAsked = m_lpQMDSpec->hID;
        // Setting and reading a key share one queue. A scripted 0 goes on to the lookup: with {-2,
        // 0, -2} the second of three reads finds the value.
        if (const int answer = Next(settingAnswers[key])) return answer;
        const auto known = results.find(key);
        if (known == results.end()) return -2;
        *value = known->second;
        return 0;
    }
    int ApplyScanSettings(bool newPage) override {
        scans.push_back(newPage);
        // The last image must have been handed over by now, or its handle would be overwritten and
        // lost.
        EXPECT_EQ(m_lpQMDSpec->hID, 0u);
        const int answer = Next(scanAnswers);
        // A start succeeds without an image; a page gets a new one.
        if (answer == 0 && !m_lpQMDSpec->bStartInProgress) {
            m_lpQMDSpec->hID = lastImage = rig::host::MakeImage({1, 1, 8, 1, {0}});
        }
        return answer;
    }

    // The numbers that were offered under a key, oldest first.
    std::vector<std::uint32_t> Offered(const std::string& key) const {
        std::vector<std::uint32_t> values;
        for (const Offer& offer : offered) {
            if (offer.key == key) values.push_back(offer.value.GetDword());
        }
        return values;
    }

    struct Offer {
        std::string key;
        std::string attribute;
        BagValue value;
    };

    std::set<int> capabilities;
    std::uint32_t board = 1;
    int waitAnswer = 0;
    bool movesCounter = false;
    std::map<std::string, std::deque<int>> settingAnswers;  // then 0
    std::deque<int> scanAnswers;                            // then 0
    std::map<std::string, BagValue> results;                // and capabilities, by key

    std::vector<Offer> offered;
    std::vector<bool> scans;  // whether each was for a new page
    std::uint32_t lastImage = 0;
    std::uint32_t imageWhileAsked = 0;
    int counterSteps = 0;

private:
    static int Next(std::deque<int>& answers) {
        // An empty queue means success, so {-34} fails once and then works.
        if (answers.empty()) return 0;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// An open source that scans a grey batch.
class CleanupFixture : public HostFixture {
protected:
    CleanupFixture() {
        // The module table is defined before the source is opened, and the open comes last so that
        // it sees the format and the batch flag.
        EXPECT_EQ(m_driver.DefineModuleTable(), 0);
        m_record.dwVuroMode = 1;
        m_record.bScanBatch = 1;
        SetScanFormat(8, 1);
        EXPECT_EQ(Open(), 0);
    }

    void SetScanFormat(std::uint32_t bits, std::uint32_t samples) {
        m_record.dwScanBitsPerSample = m_record.dwOutBitsPerSample = bits;
        m_record.dwScanSamplesPerPixel = m_record.dwOutSamplesPerPixel = samples;
    }

    int Open() { return m_driver.OnOpen({0x1020, 51}); }
    int Page() { return m_driver.OnAcquirePage({0x1020, 1}); }
    int Prepare() {
        // Keeps the offers of this call apart from earlier ones. Page does not clear them.
        m_driver.offered.clear();
        return m_driver.OnPrepareAcquisition({0x1020, 53});
    }
    // As the export runs it.
    int Start() {
        m_record.bStartSeen = m_record.bStartInProgress = 1;
        // The answer of the preparation is dropped; tests of a start look at the acquisition.
        Prepare();
        const int result = m_driver.OnAcquirePage({0x1020, 13});
        m_record.bStartInProgress = 0;
        return result;
    }
    int Rescan() {
        m_driver.offered.clear();
        m_host.Set("REX.Reascan", 1);
        const int result = Page();
        // Reset even after a failure, so that the next Page is an ordinary one.
        m_host.Set("REX.Reascan", 0);
        return result;
    }
    int Write(std::uint32_t id, std::uintptr_t value) {
        // The value itself travels in the pointer member, whereas Read passes an address.
        return m_driver.OnSetField({0x100C, id, 0, reinterpret_cast<void*>(value), 4});
    }
    int Read(std::uint32_t id, void* answer, std::uint32_t size = 4) {
        return m_driver.OnGetField({0x100B, id, 0, answer, size});
    }

    ScriptedDriver m_driver{&m_record};
};

}  // namespace zyv
