/*
 * Sends the size, initialize and terminate messages to the entry and checks their results together
 * with the state of the record. Other messages are served only after an initialize and before the
 * matching terminate. Host calls are made to fail one at a time to show that terminate cleans up
 * after an initialize that stopped partway. The last test covers how the path of the USB bridge
 * library is put together.
 */
#include <cstring>

#include "framework/messages.h"
#include "support/host_fixture.h"

namespace zyv {
namespace {

using rig::host::CallCount;
using rig::host::FailCall;

class InitializeTest : public HostFixture {
protected:
    // A pattern other than zero, so that a field the entry clears can be told from one it never
    // touched.
    void FillRecord() { std::memset(static_cast<void*>(&m_record), 0xAB, sizeof m_record); }
    bool RecordIsStillFilled() const {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&m_record);
        return std::count(bytes, bytes + sizeof m_record, 0xAB) == sizeof m_record;
    }
};

TEST_F(InitializeTest, RecordSizeNeedsAFourByteParameterAndNoRecord) {
    std::uint32_t size = 0;
    EXPECT_EQ(Send(0x1001, 0, 0, nullptr, 4), -32502);
    // A wrong size is refused before the answer is written, so the variable keeps its 0.
    EXPECT_EQ(Send(0x1001, 0, 0, &size, 8), -32506);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(QMD_ProcessProc(nullptr, 0x1001, 0, 0, &size, 4), 0);
    EXPECT_EQ(size, sizeof(QMDSpec));
}

TEST_F(InitializeTest, ARefusedRecordOrMissingParameterWritesNothing) {
    FillRecord();
    std::uint32_t table = 7;
    // Makes the host's check reject the record, which has to happen before the first write to it.
    FailCall("MQL_CheckRecord", 0);
    EXPECT_EQ(Send(0x1002, 0, 0, &table, 4), -16);
    EXPECT_EQ(QMD_ProcessProc(nullptr, 0x1002, 0, 0, &table, 4), -16);
    EXPECT_EQ(Send(0x1002, 0, 0, nullptr, 4), -32502);
    EXPECT_EQ(table, 7u);
    EXPECT_TRUE(RecordIsStillFilled());
}

TEST_F(InitializeTest, ClearsWhateverTheRecordHeldAndAnswersTheTable) {
    FillRecord();
    std::uint32_t table = 0;
    // A parameter size of 0 is accepted here, unlike for the size message, which insists on 4.
    ASSERT_EQ(Send(0x1002, 0, 0, &table, 0), 0);

    EXPECT_FALSE(rig::host::TableFields(table).empty());
    EXPECT_EQ(Field(0x800D), table);
    EXPECT_EQ(m_record.dwSignature, 0x53543542u);
    EXPECT_EQ(m_record.dwVuroMode, 1u);
    EXPECT_EQ(m_record.bVuroDecided, 1u);
    // Joined with OR, the fields give 0 only if each of them was cleared of the 0xAB pattern.
    EXPECT_EQ(m_record.bSourceBound | m_record.dwBoardOptions | m_record.bRescan | m_record.bBatchActive |
                  m_record.bPrefetchActive | m_record.dwScanBitsPerSample | m_record.dwScannerFamily,
              0u);
    EXPECT_EQ(m_record.hUsbUnits[19], nullptr);
    EXPECT_EQ(Terminate(), 0);
}

TEST_F(InitializeTest, MessagesAreServedOnlyBetweenInitializeAndTerminateHoweverOften) {
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(Command(3), -16);
        EXPECT_EQ(Terminate(), -16);
        ASSERT_EQ(Initialize(), 0);
        EXPECT_EQ(Field(9), 10u);
        // The next round reads 10 again, so a written value does not survive the terminate.
        EXPECT_EQ(SetField(9, 20), 0);
        ASSERT_EQ(Terminate(), 0);
    }
}

TEST_F(InitializeTest, AFailingHostCallEndsItAndTerminateStillTidiesUp) {
    rig::host::SetConfig(rig::host::kProductKey, "Path", "C:\\Host");
    // Each pair names a host function and which of its calls fails, so that initialize stops at a
    // different depth each time.
    const std::pair<const char*, int> cases[] = {{"MQL_CreateTable", 1},   {"MQL_AddField", 3},
                                                 {"MQL_AddField", 45},     {"MQL_LoadDefaults", 1},
                                                 {"MQL_GetFieldCount", 1}, {"MQL_Allocate", 1}};
    for (const auto& [function, nth] : cases) {
        FailCall(function, -77, nth);
        EXPECT_EQ(Initialize(), -77) << function;
        EXPECT_EQ(Terminate(), 0) << function;
    }
    // A folder is configured, so the count of 0 shows that these failures end initialize before it
    // loads the bridge.
    EXPECT_EQ(CallCount("MQL_LoadLibrary"), 0);
}

TEST_F(InitializeTest, TheBridgeIsLookedForOnlyInAConfiguredFolderThatFits) {
    // 3 + 238 = 241 characters, and "\\Bin\\ZYVzefUSB.DLL" adds 18. That makes 259 plus the
    // terminator, the longest path that fits in 260.
    const std::string longest = "C:\\" + std::string(238, 'x');
    // The row without a folder has to come first, because a configured path stays in place for the
    // rows after it.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, ""},
        {"", ""},
        {"C:\\Nowhere", "C:\\Nowhere\\Bin\\ZYVzefUSB.DLL"},
        {longest, longest + "\\Bin\\ZYVzefUSB.DLL"},
        {longest + "x", ""},
        {longest + longest, ""},
    };
    for (const auto& [folder, path] : cases) {
        if (folder) rig::host::SetConfig(rig::host::kProductKey, "Path", *folder);
        const int loads = CallCount("MQL_LoadLibrary");
        ASSERT_EQ(Initialize(), 0);
        EXPECT_EQ(m_record.szUsbBridgePath, path);
        // The path is left empty when it would not fit, and then no load is attempted.
        EXPECT_EQ(CallCount("MQL_LoadLibrary") - loads, path.empty() ? 0 : 1);
        // A bridge that cannot be loaded is no error: initialize has returned 0 and the entry
        // points stay null.
        EXPECT_FALSE(m_record.hUsbBridge || m_record.pfnUsbGetNumUnits || m_record.pfnUsbDoSCSICommand);
        ASSERT_EQ(Terminate(), 0);
    }
}

}  // namespace
}  // namespace zyv
