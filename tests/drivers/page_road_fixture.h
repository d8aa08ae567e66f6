// The page road under a command set that plays a script: each entry is what one side's READs answer.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "drivers/base_scsi.h"
#include "support/host_fixture.h"

namespace zyv {

using ByteList = std::vector<std::uint8_t>;

struct ScriptedSide {
    ByteList data;
    std::uint32_t width = 0;
    std::uint32_t length = 0;
    std::uint32_t endsWith = 0;    // the error index after the data
    int busyReads = 0;             // before any data; negative for ever
    bool held = false;             // the first READ stays in the scanner until LetGo
    std::function<void()> onRead;  // runs in the first READ
};

// One grey pixel, whose value is the side's number.
inline ScriptedSide Numbered(std::uint8_t number, std::uint32_t endsWith = 0) {
    return {{number}, 1, 1, endsWith};
}
inline ScriptedSide Failing(std::uint32_t errorIndex) { return {.endsWith = errorIndex}; }
inline ScriptedSide Held(ScriptedSide side) {
    side.held = true;
    return side;
}

// The script's own error indices.
namespace ends {
constexpr std::uint32_t kJam = 2;             // -38
constexpr std::uint32_t kNoPaper = 4;         // -37, and the answer to a READ beyond the script
constexpr std::uint32_t kMultifeed = 12;      // -306
constexpr std::uint32_t kTransferError = 37;  // -50, which does not stop the feeder
constexpr std::uint32_t kNotReady = 1;        // -35
constexpr std::uint32_t kHarmless = 99;       // 0
}  // namespace ends

class ScriptedDriver : public BaseSCSI<SourceQMD> {
public:
    explicit ScriptedDriver(QMDSpec* record) : BaseSCSI(record) { SetFeederState(FeederState::Idle); }
    ~ScriptedDriver() override {
        LetGo();
        EXPECT_EQ(StopPrefetchThread(), 0);
    }

    void Feed(std::vector<ScriptedSide> sides) {
        const std::lock_guard lock(m_mutex);
        m_script.insert(m_script.end(), sides.begin(), sides.end());
    }
    void AwaitHeldRead() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_holding; });
    }
    void LetGo() {
        const std::lock_guard lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
    }
    // One letter for each side read (R), release (Q) and SCAN (S) since the last call.
    std::string TakeTraffic() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_traffic, {});
    }
    void Allow(Capability id) { m_capabilities.Set(id, 1); }

    // Set and read only while the thread is parked.
    std::vector<std::uint16_t> qualifiers;  // one for each side
    std::vector<std::size_t> requests;      // one for each READ
    bool sizeKnown = true;
    bool savesResults = true;
    // The first data byte of the side whose scan result is the current one.
    std::uint8_t currentResult = 0;

    bool ReadData(Bytes buffer, std::uint32_t& received, std::uint8_t, std::uint16_t qualifier,
                  bool) override {
        received = 0;
        requests.push_back(buffer.size());
        if (!m_side) BeginSide(qualifier);
        if (m_side->busyReads != 0) {
            if (m_side->busyReads > 0) --m_side->busyReads;
            m_errorIndex = 13;
            return false;
        }
        received = static_cast<std::uint32_t>(std::min(buffer.size(), m_side->data.size() - m_sent));
        std::copy_n(m_side->data.begin() + m_sent, received, buffer.begin());
        m_sent += received;
        if (m_sent < m_side->data.size()) return true;
        EndSide();
        return false;
    }
    bool SendData(ConstBytes, std::uint8_t, std::uint16_t) override { return Note('Q'); }
    bool StartScan(bool, bool) override { return Note('S'); }

    std::uint32_t GetLastErrorIndex() override { return m_errorIndex; }
    int MapErrorIndex(std::uint32_t index) override {
        switch (index) {
            case ends::kNotReady: return -35;
            case ends::kJam: return -38;
            case ends::kNoPaper: return -37;
            case ends::kMultifeed: return -306;
            case ends::kTransferError: return -50;
            case ends::kHarmless: return 0;
            default: return -31743;
        }
    }
    bool GetPhysicalSize(std::uint32_t& width, std::uint32_t& length) override {
        width = m_last.width;
        length = m_last.length;
        return sizeKnown;
    }
    bool SaveScanResult(ScanResult& result) override {
        result[0] = m_last.data[0];
        return savesResults;
    }
    bool RestoreScanResult(const ScanResult& result) override {
        currentResult = result[0];
        return true;
    }
    std::uint8_t GetWindowId(Side side) override { return side == Side::Back ? 0x80 : 0x00; }
    std::uint32_t GetBoardOptions() override { return m_lpQMDSpec->dwBoardOptions; }

    bool PrepareImageRead(std::uint16_t&) override { return true; }
    void InterpretSense() override {}
    void ClearLastError() override {}
    bool FindScanner(bool) override { return true; }
    int InitCapabilities() override { return 0; }
    float GetModelPageWidth(bool) override { return 0; }
    float GetModelPageLength(bool) override { return 0; }
    float GetMaxWidth(bool) override { return 0; }
    float GetMaxLength(bool) override { return 0; }
    float GetMaxLongDocLength(bool) override { return 0; }
    bool IsDuplexWindow() override { return false; }
    std::span<std::uint8_t, 2> GetBrightnessContrast() override { return m_brightnessContrast; }

private:
    bool Note(char command) {
        if (!ClaimScanner()) return false;
        const std::lock_guard lock(m_mutex);
        m_traffic += command;
        return true;
    }

    void BeginSide(std::uint16_t qualifier) {
        Note('R');
        qualifiers.push_back(qualifier);
        std::unique_lock lock(m_mutex);
        if (m_script.empty()) m_script.push_back(Failing(ends::kNoPaper));
        ScriptedSide side = std::move(m_script.front());
        m_script.pop_front();
        m_holding = side.held;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_holding; });
        lock.unlock();

        if (side.onRead) side.onRead();
        m_side = std::move(side);
        m_sent = 0;
    }

    void EndSide() {
        m_last = *std::exchange(m_side, std::nullopt);
        m_errorIndex = m_last.endsWith;
        if (m_last.data.empty()) return;
        m_errorIndex |= 0x80;
        const FeederState state = GetFeederState();
        if (state == FeederState::DuplexFront) SetFeederState(FeederState::DuplexBack);
        if (state == FeederState::DuplexBack) SetFeederState(FeederState::DuplexFront);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<ScriptedSide> m_script;
    bool m_holding = false;
    std::string m_traffic;

    // Unguarded, like a real command set's, so that the thread sanitizer sees two threads that meet here.
    std::optional<ScriptedSide> m_side;
    ScriptedSide m_last;
    std::size_t m_sent = 0;
    std::uint32_t m_errorIndex = 0;
    std::array<std::uint8_t, 2> m_brightnessContrast{};
};

class PageRoadFixture : public HostFixture {
protected:
    PageRoadFixture() {
        m_window.bytes[10] = 0x2C;  // 300 dpi
        m_window.bytes[11] = 0x01;
        Ask(8, 1);
    }

    void Ask(std::uint32_t bits, std::uint32_t samples) {
        m_record.dwScanBitsPerSample = bits;
        m_record.dwScanSamplesPerPixel = samples;
    }
    void DiscardPage() { rig::host::DiscardImage(std::exchange(m_record.hID, 0)); }
    int Fetch(std::optional<Side> side = {}, std::uint16_t addend = 0) {
        DiscardPage();
        return m_driver.FetchPage(m_window, false, 0, side.has_value(), side.value_or(Side::Front), addend);
    }
    ByteList PageData() const { return rig::host::ImageData(m_record.hID); }
    std::optional<std::uint32_t> Property(std::uint32_t id) const {
        return rig::host::ImageProperty(m_record.hID, id);
    }

    WindowData m_window;
    ScriptedDriver m_driver{&m_record};
};

}  // namespace zyv
