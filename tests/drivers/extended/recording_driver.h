// The extended driver without a scanner: it notes its SENDs and READs, and a test scripts the answers.
#pragma once

#include <deque>

#include "drivers/extended/zyv_scsi_ext.h"
#include "scanner/exchange.h"
#include "support/driver_fixture.h"

namespace zyv {

// Runs the real driver code on top of replaced transfers, so that a test sees the bytes a setting
// produces. Sends and reads are noted in one list in the order they happen; reads take their data
// from a queue that the test fills beforehand. RecordingFixture owns one such driver, bound to the
// host's record, and wraps its setters, getters and traffic for the tests.
class RecordingDriver : public ZyvSCSIExt<SourceQMD> {
public:
    using ZyvSCSIExt::m_capabilityRecord;
    using ZyvSCSIExt::m_windowData;
    using ZyvSCSIExt::ZyvSCSIExt;

    // Adds to what is already allowed; only Forbid takes capabilities away.
    void Allow(std::initializer_list<int> ids) {
        for (const int id : ids) Give(id, 1);
    }
    void Give(int id, std::uint32_t value) { m_capabilities.Set(static_cast<Capability>(id), value); }
    void Forbid() { m_capabilities.Clear(); }

    bool SendData(ConstBytes data, std::uint8_t dataType, std::uint16_t qualifier) override {
        // Noted before the result is given, so a send that fails still appears in the traffic.
        traffic.push_back(Wire(Address(dataType, qualifier), sim::Hex(data)));
        return sendsSucceed;
    }
    // An answer that is too short ends the read short; without one the read fails.
    bool ReadData(Bytes buffer, std::uint32_t& received, std::uint8_t dataType, std::uint16_t qualifier,
                  bool) override {
        traffic.push_back(Address(dataType, qualifier) + " read " + std::to_string(buffer.size()));
        m_dwLastErrorIndex = answers.empty() ? 14 : 128;
        if (answers.empty()) return false;
        // A longer answer is cut to the buffer and its rest is dropped with it. An answer of 8
        // bytes to a read of 12 copies 8, reports 8 and returns false.
        received = static_cast<std::uint32_t>(std::min(buffer.size(), answers.front().size()));
        std::copy_n(answers.front().begin(), received, buffer.begin());
        answers.pop_front();
        return received == buffer.size();
    }
    int WaitForPrefetchThread() override {
        ++waits;
        return threadParks ? 0 : status::kTimeout;
    }

    // Each line begins with the command's bytes 2, 4 and 5.
    std::vector<std::string> traffic;
    std::deque<sim::Bytes> answers;
    bool sendsSucceed = true;
    bool threadParks = true;
    int waits = 0;

private:
    // The low byte of the qualifier comes first, so 0x0200 with type AE reads AE, 00, 02.
    static std::string Address(std::uint8_t dataType, std::uint16_t qualifier) {
        return sim::Hex(sim::Bytes{dataType, static_cast<std::uint8_t>(qualifier),
                                   static_cast<std::uint8_t>(qualifier >> 8)});
    }
};

class RecordingFixture : public HostFixture {
protected:
    using Driver = ZyvSCSIExt<SourceQMD>;
    using Lines = std::vector<std::string>;

    // Empties the list, so each check sees only what was sent since the last one.
    Lines TakeTraffic() { return std::exchange(m_driver.traffic, {}); }
    void SetMake(std::string_view make) { CopyText(m_record.szMakeDesc, make); }
    void ScanAs(std::uint32_t bits, std::uint32_t samples) {
        m_record.dwScanBitsPerSample = bits;
        m_record.dwScanSamplesPerPixel = samples;
    }
    bool Set(Driver::Setter setter, std::uint32_t value, bool commit = true) {
        return (m_driver.*setter)(value, commit);
    }
    // Empty when the getter has no answer.
    template <class Getter, class... Arguments>
    std::optional<std::uint32_t> Ask(Getter getter, Arguments... arguments) {
        // A getter that succeeds without writing its value shows up as 0xDEAD.
        std::uint32_t value = 0xDEAD;
        return (m_driver.*getter)(value, arguments...) ? std::optional(value) : std::nullopt;
    }
    int Block(std::size_t at) const { return m_driver.m_vendorBlock.bytes[at]; }

    RecordingDriver m_driver{&m_record};
};

}  // namespace zyv
