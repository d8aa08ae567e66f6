// A driver without a command set, for tests of what BaseSCSI does by itself.
#pragma once

#include "drivers/base_scsi.h"
#include "support/host_fixture.h"

namespace zyv {

// Answers the base class with fixed values or with the public fields, which a test changes before
// the call it examines. The counters waits and interpretations show how often the base class
// called back.
class BareDriver : public BaseSCSI<SourceQMD> {
public:
    using BaseSCSI::BaseSCSI;
    using BaseSCSI::m_bus;
    using BaseSCSI::m_dwReadBlockSize;

    bool scannerPresent = true;
    float maxWidth = 12.0f;
    int capabilitiesResult = 0;
    int waitResult = 0;
    int waits = 0;
    int interpretations = 0;

    // Also stores the answer in m_bDeviceFound, so clearing scannerPresent makes the search fail
    // and leaves the flag false.
    bool FindScanner(bool) override { return m_bDeviceFound = scannerPresent; }
    int InitCapabilities() override { return capabilitiesResult; }
    void InterpretSense() override { ++interpretations; }
    int MapErrorIndex(std::uint32_t) override { return -31743; }
    bool IsDuplexWindow() override { return false; }
    int WaitForPrefetchThread() override {
        ++waits;
        return waitResult;
    }
    // Ignores its failures, as some handlers do.
    int OnSourceCommand59(const HostCall&) override {
        constexpr std::uint8_t kTestUnitReady[6] = {};
        // Neither result is looked at, so the second command goes out even when the first failed,
        // and the handler still reports 0.
        ExecuteCommand(kTestUnitReady);
        ExecuteCommand(kTestUnitReady);
        return 0;
    }

    float GetModelPageWidth(bool) override { return 5.5f; }
    float GetModelPageLength(bool) override { return 5.0f; }
    float GetMaxWidth(bool) override { return maxWidth; }
    // The two lengths differ, so a result shows which paper source the base class asked about.
    float GetMaxLength(bool feeder) override { return feeder ? 17.0f : 14.0f; }
    float GetMaxLongDocLength(bool) override { return 33.0f; }

    bool SendData(ConstBytes, std::uint8_t, std::uint16_t) override { return false; }
    bool ReadData(Bytes, std::uint32_t&, std::uint8_t, std::uint16_t, bool) override { return false; }
    bool StartScan(bool, bool) override { return false; }
    std::uint32_t GetLastErrorIndex() override { return 0; }
    void ClearLastError() override {}
    std::uint8_t GetWindowId(Side) override { return 0; }
    // Hands out the member itself, so bytes written through the span are still there at the next
    // call.
    std::span<std::uint8_t, 2> GetBrightnessContrast() override { return m_tone; }
    bool GetPhysicalSize(std::uint32_t&, std::uint32_t&) override { return false; }
    bool PrepareImageRead(std::uint16_t&) override { return true; }
    bool SaveScanResult(ScanResult&) override { return true; }
    bool RestoreScanResult(const ScanResult&) override { return true; }

private:
    std::uint8_t m_tone[2] = {};
};

// The driver is the record's bound source, so messages through the export reach it.
class BareDriverFixture : public HostFixture {
protected:
    // The record must carry its signature and the driver's address before messages can find the
    // driver, so both are set ahead of the two calls. A failure in either call is recorded, but
    // the test body still runs.
    BareDriverFixture() {
        m_record.dwSignature = kRecordSignature;
        m_record.lpBaseQmd = &m_driver;
        EXPECT_EQ(m_driver.RegisterHostHandlers(), 0);
        EXPECT_EQ(m_driver.Initialize(), 0);
        CopyText(m_record.szDriverName, "Bare driver");
    }
    // Runs while m_driver is still whole, because members are destroyed only after this body.
    ~BareDriverFixture() override { EXPECT_EQ(m_driver.OnTerminate({}), 0); }

    // Keeps the address of the inherited record, which is built before the driver and destroyed
    // after it.
    BareDriver m_driver{&m_record};
};

}  // namespace zyv
