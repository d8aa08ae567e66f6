// The ground of every test that runs module code: a fresh stand-in host, a clock without pauses, a record
// and the host's bag. Once the derived fixture is gone, it expects no assertion report, leak or bad release
// that the test has not taken.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "clock/instant_clock.h"
#include "framework/record.h"
#include "host/stand_in_host.h"
#include "locks/in_process_locks.h"

namespace zyv {

class HostFixture : public testing::Test {
protected:
    HostFixture();
    ~HostFixture() override;
    // Terminates a record that Initialize left running, while the derived fixture's devices are still there.
    void TearDown() override;

    // Calls through the export.
    int Send(std::uint32_t message, std::uint32_t subCode = 0, std::uint32_t arg = 0, void* param = nullptr,
             std::uint32_t paramSize = 0);
    int Command(std::uint32_t subCode) { return Send(0x1020, subCode); }
    int Initialize();  // also hands over the host's bag
    int Terminate() { return Send(0x1003); }
    int SetField(std::uint32_t id, std::uint32_t value);
    int SetTextField(std::uint32_t id, std::string text);
    // A read that fails is a test failure.
    std::uint32_t Field(std::uint32_t id);
    std::string TextField(std::uint32_t id);

    // The conditions reported to the assertion library since the last call.
    static std::vector<std::string> TakeAssertions();
    // For a test in which the module must not free what it holds.
    void AllowLeaks() { m_leaksAllowed = true; }

    rig::InstantClock m_clock;
    rig::InProcessLocks m_locks;
    rig::host::HostBag m_host;  // m_host.ui is "ui.bag"
    // Zeroed but for hGlobalBag, so that a source can also be built on it directly. An image left in hID is
    // the host's to release, and no leak.
    QMDSpec m_record{};

private:
    bool m_initialized = false;
    bool m_leaksAllowed = false;
};

}  // namespace zyv
