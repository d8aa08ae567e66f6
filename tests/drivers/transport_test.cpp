/*
 * Checks how a SCSI command travels over three routes: the USB bridge, the port driver and the
 * ASPI library. Each route ends in a scripted double that notes what it was sent and answers with
 * a chosen status and sense. The bridge and port tests go through the driver and its bus, where a
 * unit has to be selected first; the ASPI tests call the transport directly. What the routes share
 * is that a failed command leaves sense data behind, and that a fixed timeout sense stands in
 * where the device gave none.
 */
#include <cstring>
#include <deque>
#include <thread>

#include "drivers/bare_driver.h"
#include "drivers/scripted_bridge.h"
#include "drivers/transport/aspi_transport.h"
#include "platform/os/port_device.h"

namespace zyv {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Block = std::vector<std::uint8_t>;

// The offsets behind a pointer in a request block grow with it.
constexpr std::size_t kWider = sizeof(void*) - 4;

// A six-byte INQUIRY that asks for 0x2E = 46 bytes. Some tests pass a smaller buffer, since the
// doubles never interpret the command.
constexpr std::uint8_t kInquiry[] = {0x12, 0, 0, 0, 0x2E, 0};
// Fixed-format sense: the key is in byte 2 (here 3) and the additional code and qualifier are in
// bytes 12 and 13.
const Block kJamSense = {0x70, 0, 0x03, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0x80, 0x01};
// Expected wherever a command fails without sense from the device. Its key is 4, and its first
// byte differs from the 0x70 of a real answer.
const Block kTimeoutSense = {0x80, 0, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xD0, 0x0D};

// Fourteen bytes reach just past the qualifier in byte 13, which is also the length of the two
// constants above.
Block Head(const SenseData& sense) { return {sense.bytes.begin(), sense.bytes.begin() + 14}; }
Block Slice(const Block& block, std::size_t at, std::size_t length) {
    return {block.data() + at, block.data() + at + length};
}

// Copies the bytes instead of casting, because the pointers in a request block may be unaligned:
// offset 28 is no multiple of 8.
std::uint8_t* PointerAt(const std::uint8_t* request, std::size_t at) {
    std::uint8_t* pointer = nullptr;
    std::memcpy(&pointer, request + at, sizeof pointer);
    return pointer;
}

// Asks for both counts before selecting, as the index runs over the bridge units first and the
// adapters after them. With two units and three adapters, 0 and 1 are units and 2 to 4 are
// adapters.
bool Select(ScsiBus& bus, int index, std::uint8_t target = 0) {
    bool isScsi = false;
    bus.GetAdapterCount();
    bus.GetUsbUnitCount();
    return bus.SelectUnit(target, index, isScsi, 0);
}

class BridgeTransportTest : public BareDriverFixture {
protected:
    // The member m_bridge is ready before this body runs, so the selection already uses the
    // scripted entry points. The log is then emptied so that "open 1" does not show up in the
    // tests.
    BridgeTransportTest() {
        Select(m_driver.m_bus, 1);
        m_bridge.TakeCalls();
    }

    ScriptedBridge m_bridge{m_record};
};

TEST_F(BridgeTransportTest, OnlyDataInHasDirectionOne) {
    std::uint8_t data[4] = {};
    EXPECT_TRUE(m_driver.ExecuteCommand(kInquiry, DataIn(data)));
    EXPECT_TRUE(m_driver.ExecuteCommand(kInquiry, DataOut(data)));
    EXPECT_TRUE(m_driver.ExecuteCommand(kInquiry));
    // The first number is the direction and the second the unit. A command without data goes out
    // with 2, just like data out.
    EXPECT_THAT(m_bridge.TakeCalls(), ElementsAre("direction 1 1", "direction 2 1", "direction 2 1"));
    EXPECT_EQ(m_driver.interpretations, 0);
}

TEST_F(BridgeTransportTest, EachFailureHasItsOwnSenseAndAGoodCommandKeepsIt) {
    m_bridge.succeeds = false;
    m_bridge.sense = kJamSense;
    EXPECT_FALSE(m_driver.ExecuteCommand(kInquiry));
    EXPECT_EQ(Head(m_driver.GetSenseData()), kJamSense);
    // The sense is fetched right after the failed command, from the same unit, with a length of
    // 19.
    EXPECT_THAT(m_bridge.TakeCalls(), ElementsAre("direction 2 1", "sense of 19 1"));

    m_bridge.succeeds = true;
    EXPECT_TRUE(m_driver.ExecuteCommand(kInquiry));
    // Success does not clear the sense of the last failure, so a caller has to look at the result
    // first.
    EXPECT_EQ(Head(m_driver.GetSenseData()), kJamSense);

    m_bridge.succeeds = false;
    // Now the bridge writes nothing into the sense area, which the driver takes as no answer. A
    // single 0x70, as below, is enough to count as one.
    m_bridge.sense.clear();
    EXPECT_FALSE(m_driver.ExecuteCommand(kInquiry));
    EXPECT_EQ(Head(m_driver.GetSenseData()), kTimeoutSense);

    m_bridge.sense = {0x70};  // a real NO SENSE
    EXPECT_FALSE(m_driver.ExecuteCommand(kInquiry));
    EXPECT_EQ(m_driver.GetSenseData().Key(), 0);
    // One interpretation for each of the three failures, none for the success.
    EXPECT_EQ(m_driver.interpretations, 3);
}

TEST_F(BridgeTransportTest, AMissingEntryPointFailsAsATimeout) {
    // A null entry point counts as a failed command and is not called.
    m_record.pfnUsbDoSCSICommand = nullptr;
    EXPECT_FALSE(m_driver.ExecuteCommand(kInquiry));
    EXPECT_EQ(Head(m_driver.GetSenseData()), kTimeoutSense);
}

TEST_F(BridgeTransportTest, ACommandAfterCloseOpensTheUnitAgain) {
    ASSERT_EQ(Command(52), 0);
    m_bridge.opens = false;
    EXPECT_FALSE(m_driver.ExecuteCommand(kInquiry));
    EXPECT_EQ(Head(m_driver.GetSenseData()), kTimeoutSense);

    m_bridge.opens = true;
    EXPECT_TRUE(m_driver.ExecuteCommand(kInquiry));
    // The first "open 1" is the refused one. It is not remembered as final, so the next command
    // tries again and then goes out.
    EXPECT_THAT(m_bridge.TakeCalls(), ElementsAre("close 1", "open 1", "open 1", "direction 2 1"));
}

TEST_F(BridgeTransportTest, TheUnitCountFitsTheRecord) {
    // The count is held between 0 and 20, the number of unit handles in the record: 21 becomes 20
    // and -1 becomes 0.
    for (const auto& [reported, counted] : {std::pair{21, 20}, {20, 20}, {-1, 0}}) {
        m_bridge.units = reported;
        EXPECT_EQ(m_driver.m_bus.GetUsbUnitCount(), counted);
    }
}

TEST_F(BridgeTransportTest, WhileThePrefetchThreadKeepsTheScannerNothingIsSentAndTheMessageTimesOut) {
    // The wait for the thread now fails. Its result has to come back as it is, before the bridge
    // is touched or a sense is interpreted.
    m_driver.waitResult = -28;
    EXPECT_EQ(Command(59), -28);
    EXPECT_EQ(m_driver.waits, 1);
    EXPECT_EQ(m_driver.interpretations, 0);

    // Sets values that a close, a batch end or a field write would change, so that the checks
    // below prove that the refused messages stopped before doing anything.
    m_record.bDeviceOpened = 1;
    m_record.dwBatchPageState = 7;
    EXPECT_EQ(Command(52), -28);
    EXPECT_EQ(Command(12), -28);
    EXPECT_EQ(SetField(12, 1), -28);
    EXPECT_EQ(m_record.bDeviceOpened, 1u);
    EXPECT_EQ(m_record.dwBatchPageState, 7u);
    EXPECT_EQ(m_record.bScanBatch, 0u);
    EXPECT_THAT(m_bridge.TakeCalls(), IsEmpty());

    m_driver.waitResult = 0;
    EXPECT_EQ(Command(59), 0);
    // The refusal leaves nothing behind: once the wait succeeds, the same command reaches the
    // bridge.
    EXPECT_EQ(m_bridge.TakeCalls().size(), 2u);
}

// Stands in for the port driver while it exists. The devices it opens hold a reference to it, so a
// test can change the answers after the driver has opened its device, and the port has to outlive
// them.
struct ScriptedPort : os::PortDevices {
    ScriptedPort() { os::ReplacePortDevices(this); }
    ~ScriptedPort() override { os::ReplacePortDevices(nullptr); }

    struct Device : os::PortDevice {
        explicit Device(ScriptedPort& port) : port(port) {}

        bool Control(std::uint32_t code, const void*, std::uint32_t inputSize, void* output,
                     std::uint32_t outputSize) override {
            auto* block = static_cast<std::uint8_t*>(output);
            // The two codes are told apart by shape as well: the count has no input and one byte
            // of output, while a command uses one block of equal size in both directions.
            if (code == 0x42008 && inputSize == 0 && outputSize == 1) {
                *block = port.adapters;
            } else if (code == 0x42004 && inputSize == outputSize) {
                // Keeps the block as it was sent, before byte 7 receives the status; the layout
                // test therefore sees 0 there.
                port.request.assign(block, block + inputSize);
                // With no scripted data nothing is copied, which is what lets a command without a
                // buffer pass through here. The sense pointer follows the data pointer, so its
                // offset grows by one pointer's extra width.
                std::ranges::copy(port.data, PointerAt(block, 28));
                std::ranges::copy(port.sense, PointerAt(block, 32 + kWider));
                block[7] = port.status;
            }
            // A false answer still fills in the block, so a test can check that the driver
            // disregards what a failed call left there.
            return port.answers;
        }

        ScriptedPort& port;
    };

    std::unique_ptr<os::PortDevice> Open(const char* name) override {
        EXPECT_STREQ(name, "\\\\.\\ZYVSPTIPort");
        return std::make_unique<Device>(*this);
    }

    bool answers = true;
    std::uint8_t adapters = 3;
    std::uint8_t status = 1;
    Block data, sense, request;
};

// The order of the members matters: the driver settles on the port driver while it is being built,
// so the port has to be installed before it. Destruction runs the other way, and the driver goes
// first.
class PortTransportTest : public HostFixture {
protected:
    ScriptedPort m_port;
    ScriptedBridge m_bridge{m_record};
    BareDriver m_driver{&m_record};
    ScsiBus& m_bus = m_driver.m_bus;
};

TEST_F(PortTransportTest, ThePortDriverRulesOutAspiAndReadsLargerBlocks) {
    EXPECT_FALSE(m_bus.HasAspi());
    EXPECT_FALSE(m_bus.AspiSetTimeout(40));
    EXPECT_FALSE(m_bus.RescanBus(0));
    // 512 KiB with the port driver. A driver built after the port is taken away, as below, reads
    // 64 KiB.
    EXPECT_EQ(m_driver.m_dwReadBlockSize, 524288u);

    m_driver.scannerPresent = false;
    EXPECT_EQ(m_driver.DetectDevice(), -32255);

    os::ReplacePortDevices(nullptr);
    EXPECT_EQ(BareDriver(&m_record).m_dwReadBlockSize, 65536u);
}

TEST_F(PortTransportTest, TheRequestHasTheDriversLayout) {
    // Index 4 less the two bridge units is adapter 2. Target 5 reappears in byte 10 of the
    // request.
    ASSERT_TRUE(Select(m_bus, 4, 5));
    m_port.data = {1, 2};
    Block data(4);
    ASSERT_TRUE(m_driver.ExecuteCommand(kInquiry, DataIn(data)));

    // 120 bytes with four-byte pointers and 128 with eight-byte ones, as the block holds two
    // pointers.
    constexpr std::uint8_t kLength = 120 + 2 * kWider;
    ASSERT_EQ(m_port.request.size(), kLength);
    EXPECT_EQ(Slice(m_port.request, 0, 16), (Block{2, 0, 0, 0, kLength, 0, 0, 0, 0, 0, 5, 0, 0, 0, 6, 64}));
    // Data in is 0x40 in byte 16, followed by the buffer size 4 and by 0x0BB8 = 3000, low byte
    // first.
    EXPECT_EQ(Slice(m_port.request, 16, 12), (Block{0x40, 0, 0, 0, 4, 0, 0, 0, 0xB8, 0x0B, 0, 0}));
    EXPECT_THAT(Slice(m_port.request, 36 + 2 * kWider, 16), Each(0));
    EXPECT_EQ(Slice(m_port.request, 52 + 2 * kWider, 7), (Block{0x12, 0, 0, 0, 0x2E, 0, 0}));
    // The buffer began as zeroes and the device delivered two bytes, so the 0xDC bytes come from
    // filling the buffer before the read.
    EXPECT_EQ(data, (Block{1, 2, 0xDC, 0xDC}));

    m_port.data.clear();
    // Data out must not be filled like that, or the 9s would be lost before they are sent.
    data.assign(4, 9);
    ASSERT_TRUE(m_driver.ExecuteCommand(kInquiry, DataOut(data)));
    EXPECT_EQ(m_port.request[16], 0x80);
    EXPECT_THAT(data, Each(9));
    ASSERT_TRUE(m_driver.ExecuteCommand(kInquiry));
    EXPECT_EQ(m_port.request[16], 0);
}

TEST_F(PortTransportTest, AFailureBringsItsSenseOrTheTimeout) {
    ASSERT_TRUE(Select(m_bus, 2));
    m_port.status = 4;
    m_port.sense = kJamSense;
    // Pads the sense to 64 bytes so that the comparison covers the whole area and not just the
    // head.
    m_port.sense.resize(64, 0xEE);
    EXPECT_FALSE(m_driver.ExecuteCommand(kInquiry));
    EXPECT_THAT(m_driver.GetSenseData().bytes, testing::ElementsAreArray(m_port.sense));

    m_port.status = 1;
    m_port.sense.clear();
    // The status still says 1, so it is the refused call itself that has to produce the timeout
    // sense.
    m_port.answers = false;
    EXPECT_FALSE(m_driver.ExecuteCommand(kInquiry));
    EXPECT_EQ(Head(m_driver.GetSenseData()), kTimeoutSense);
}

TEST_F(PortTransportTest, OnlyAnAdapterCountThatWasAnsweredIsKept) {
    m_port.answers = false;
    // The device wrote 3 but reported failure, so the answer is 0 and the next call asks again.
    // After a success the 3 is kept, even though the port now says 1.
    EXPECT_EQ(m_bus.GetAdapterCount(), 0);
    m_port.answers = true;
    EXPECT_EQ(m_bus.GetAdapterCount(), 3);
    m_port.adapters = 1;
    EXPECT_EQ(m_bus.GetAdapterCount(), 3);
}

TEST_F(PortTransportTest, BridgeUnitsComeBeforeAdaptersAndOnlyAnotherUnitClosesOne) {
    EXPECT_TRUE(Select(m_bus, 0));
    EXPECT_TRUE(Select(m_bus, 1));
    EXPECT_TRUE(Select(m_bus, 1));
    // Five is one past the last adapter. Neither bad index closes unit 1 or replaces it as the
    // selected unit.
    EXPECT_FALSE(Select(m_bus, 5));
    EXPECT_FALSE(Select(m_bus, -2));
    EXPECT_TRUE(m_bus.IsUsbBridge());
    EXPECT_TRUE(m_bus.RescanBus(0));

    bool isScsi = false;
    EXPECT_TRUE(m_bus.SelectUnit(0, 2, isScsi, 0));
    EXPECT_TRUE(isScsi);
    EXPECT_FALSE(m_bus.IsUsbBridge());
    EXPECT_EQ(m_driver.OnClose({}), 0);
    // Choosing unit 1 closes unit 0, and choosing it again does nothing. Moving to an adapter
    // leaves unit 1 open, and closing the driver while an adapter is selected does not reach the
    // bridge.
    EXPECT_THAT(m_bridge.TakeCalls(), ElementsAre("open 0", "close 0", "open 1"));
}

// Gives the transport a scripted send function in place of the library's. That function is a plain
// static one, so it finds the running test through s_test, keeps a copy of each block and uses up
// one answer per command.
class AspiTransportTest : public testing::Test {
protected:
    struct Answer {
        // The defaults describe a command that completed well, so an empty Answer is a success.
        std::uint8_t status = 1;
        std::uint8_t adapterStatus = 0;
        std::uint8_t targetStatus = 0;
        Block sense;
        bool later = false;  // from another thread, through the event
    };

    AspiTransportTest() { s_test = this; }

    // Clears the requests and the sense first, so that what a test sees afterwards belongs to this
    // call. The address is adapter 1, target 5, unit 0.
    bool Execute(std::deque<Answer> answers, const DataPhase& data = {}) {
        m_answers = std::move(answers);
        m_requests.clear();
        m_sense = {};
        return m_aspi.Execute({1, 5, 0}, kInquiry, data, m_sense);
    }

    static std::uint32_t ZYV_CDECL SendCommand(void* block) {
        auto* request = static_cast<std::uint8_t*>(block);
        const std::size_t size = request[0] == 2 ? 130 + 2 * kWider : request[0] == 8 ? 14 : 8;
        // The copy is made before an answer is written, so the 1 in byte 1 of a command comes from
        // the transport.
        s_test->m_requests.emplace_back(request, request + size);
        // Block types other than a command succeed at once and use up no answer.
        if (request[0] != 2) return 1;

        // at() throws when the transport sends more commands than the test has scripted.
        const Answer answer = s_test->m_answers.at(0);
        s_test->m_answers.pop_front();
        // Captures by value, as a later completion can run after this function has returned. The
        // event is signalled last, because the waiting side may read or release the block from
        // then on.
        const auto complete = [=] {
            request[1] = answer.status;
            request[22 + kWider] = answer.adapterStatus;
            request[23 + kWider] = answer.targetStatus;
            std::ranges::copy(answer.sense, request + 64 + 2 * kWider);
            os::Event::Signal(PointerAt(request, 24 + kWider));
        };
        if (answer.later) {
            // Returning 0 means the request is pending. The thread is joined when m_completer is
            // destroyed, which comes before the other members go, since it is declared last.
            s_test->m_completer = std::jthread(complete);
            return 0;
        }
        complete();
        return answer.status;
    }

    static inline AspiTransportTest* s_test = nullptr;
    rig::InstantClock m_clock;
    // The low byte of 0x0102 is the adapter count, 2, as AdapterCount confirms below.
    AspiTransport m_aspi{nullptr, []() -> std::uint32_t { return 0x0102; }, SendCommand};
    std::deque<Answer> m_answers;
    std::vector<Block> m_requests;
    SenseData m_sense;
    std::jthread m_completer;
};

TEST_F(AspiTransportTest, RequestsHaveTheLibrarysLayout) {
    Block data(46);
    for (const auto& [phase, flags] :
         {std::pair{DataPhase{}, 0x40}, {DataOut(data), 0x50}, {DataIn(data), 0x48}}) {
        ASSERT_TRUE(Execute({{}}, phase));
        EXPECT_EQ(m_requests.at(0)[3], flags);
    }
    // Execute drops earlier requests, so this is the last of the three, data in with flags 0x48.
    // The 46 in byte 12 is the buffer size.
    const Block request = m_requests.at(0);
    EXPECT_EQ(Slice(request, 0, 16), (Block{2, 1, 1, 0x48, 0, 0, 0, 0, 5, 0, 0, 0, 46, 0, 0, 0}));
    EXPECT_EQ(PointerAt(request.data(), 16), data.data());
    EXPECT_EQ(Slice(request, 20 + kWider, 4), (Block{64, 6, 0, 0}));
    EXPECT_EQ(Slice(request, 48 + 2 * kWider, 6), (Block{0x12, 0, 0, 0, 0x2E, 0}));

    m_requests.clear();
    EXPECT_TRUE(m_aspi.SetTimeout({1, 5, 0}, 40));
    EXPECT_TRUE(m_aspi.RescanBus(3));
    // The timeout 40 stands in byte 10 of its block, and the adapter to rescan, 3, in byte 2.
    EXPECT_THAT(m_requests, ElementsAre(Block{8, 0, 1, 0x10, 0, 0, 0, 0, 5, 0, 40, 0, 0, 0},
                                        Block{7, 0, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m_aspi.AdapterCount(), 2);
}

TEST_F(AspiTransportTest, APendingRequestIsWaitedForAndACheckConditionPauses) {
    // This answer returns 0 with the event already signalled, so the wait ends at once. The result
    // is a success without a pause.
    EXPECT_TRUE(Execute({{.status = 0}}));
    EXPECT_FALSE(Execute({{.status = 4, .targetStatus = 2, .sense = kJamSense, .later = true}}));
    EXPECT_EQ(Head(m_sense), kJamSense);
    EXPECT_THAT(m_clock.TakePauses(), ElementsAre(15ms));

    // The short read that ends every side must not cost the pause.
    EXPECT_FALSE(Execute({{.status = 4, .targetStatus = 2, .sense = {0xF0, 0, 0x20}}}));
    // In fixed-format sense, 0x20 in byte 2 is the incorrect-length bit; the key beside it is 0.
    EXPECT_TRUE(m_sense.IsShortTransfer());
    EXPECT_THAT(m_clock.TakePauses(), IsEmpty());
}

TEST_F(AspiTransportTest, APhaseFailureIsAUnitAttention) {
    EXPECT_FALSE(Execute({{.status = 4, .adapterStatus = 0x14}}));
    // The device sent no sense, so the transport builds one that is zero except for key 6.
    EXPECT_EQ(Head(m_sense), (Block{0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(AspiTransportTest, ABusyLibraryGetsOneMoreTry) {
    // Status 0xE5 leads to a pause of 500 ms and a second request. If that is refused as well, the
    // command ends with the timeout sense instead of a third try.
    EXPECT_TRUE(Execute({{.status = 0xE5}, {}}));
    EXPECT_EQ(m_requests.size(), 2u);
    EXPECT_THAT(m_clock.TakePauses(), ElementsAre(500ms));

    EXPECT_FALSE(Execute({{.status = 0xE5}, {.status = 0xE5}}));
    EXPECT_EQ(Head(m_sense), kTimeoutSense);
}

}  // namespace
}  // namespace zyv
