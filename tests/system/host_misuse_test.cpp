// A host that sends the module's messages out of turn, twice, on a copied record or with too little room
// for an answer. Each call must answer a clear status, write nothing where it has no room, and leave the
// module able to open the scanner and scan a batch afterwards.
#include <cstring>

#include "support/driver_fixture.h"

namespace zyv {
namespace {

struct MisusedSource {
    const char* model;
    SourceKind kind;
    std::vector<std::uint32_t> ownReads;  // the 32-bit fields that the source answers itself
};

const MisusedSource kMisusedSources[] = {
    {"FUJITSU E-Fi-5950", SourceKind::Cleanup, {37, 211, 213, 215, 217, 219}},  // reads ahead
    {"FUJITSU fi-5650C", SourceKind::Cleanup, {37, 211, 213, 215, 217, 219}},
    {"FUJITSU fi-5650C", SourceKind::Plain, {37}},
};

std::string MisusedSourceName(const testing::TestParamInfo<MisusedSource>& info) {
    return (info.param.kind == SourceKind::Cleanup ? "Cleanup" : "Plain") + std::to_string(info.index);
}

class MisuseFixture : public DriverFixture, public testing::WithParamInterface<MisusedSource> {
protected:
    // A batch over the sheets loaded now and those that a broken-off batch left. The open drops a sheet
    // that the last driver left in the feeder's path, as after a terminate.
    void ExpectAFeederEmptied() {
        TheScanner().Load(2);
        const Batch batch = ScanBatch({.duplex = true});
        EXPECT_EQ(batch.status, -37);
        EXPECT_GE(batch.sides.size(), 4u);
        EXPECT_EQ(batch.sides.size() % 2, 0u);
    }
};

class HostMisuse : public MisuseFixture {
protected:
    void SetUp() override {
        Attach(GetParam().model);
        ASSERT_EQ(Open(GetParam().kind), 0);
    }
    int SendWith(QMDSpec* record, std::uint32_t message, std::uint32_t subCode, void* param = nullptr,
                 std::uint32_t paramSize = 0) {
        return QMD_ProcessProc(record, message, subCode, 0, param, paramSize);
    }
};

TEST_P(HostMisuse, OwnFieldReadsNeedRoomForTheirAnswer) {
    for (const std::uint32_t id : GetParam().ownReads) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Send(0x100B, id, 0, nullptr, 4), -24);
        // On the heap, so that a write beyond it is caught.
        const auto room = std::make_unique<std::uint8_t[]>(3);
        room[0] = 0xA5;
        EXPECT_EQ(Send(0x100B, id, 0, room.get(), 1), -27);
        EXPECT_EQ(Send(0x100B, id, 0, room.get(), 3), -27);
        EXPECT_EQ(room[0], 0xA5);
    }
    ExpectAFeederEmptied();
}

TEST_P(HostMisuse, ACopiedRecordIsRefusedAndTheOriginalGoesOn) {
    auto copy = std::make_unique<QMDSpec>();
    std::memcpy(static_cast<void*>(copy.get()), &m_record, sizeof m_record);
    std::uint32_t value = 0;
    EXPECT_EQ(SendWith(copy.get(), 0x100B, 9, &value, sizeof value), -16);
    EXPECT_EQ(SendWith(copy.get(), 0x100C, 9, reinterpret_cast<void*>(std::uintptr_t{20})), -16);
    EXPECT_EQ(SendWith(copy.get(), 0x1020, 1), -16);
    EXPECT_EQ(SendWith(copy.get(), 0x0402, 0, const_cast<char*>("")), -203);  // bound already
    EXPECT_EQ(SendWith(copy.get(), 0x1003, 0), -16);
    EXPECT_EQ(Field(9), 10u);
    ExpectAFeederEmptied();
}

TEST_P(HostMisuse, InitialisingAgainInTheMiddleOfABatchStartsAfresh) {
    TheScanner().Load(3);
    Configure({.duplex = true});
    BeginBatch();
    ASSERT_EQ(Start(), 0);
    ASSERT_EQ(NextSide(), 0);
    m_batch = {};
    m_host.DropPages();

    ASSERT_EQ(Initialize(), 0);
    EXPECT_EQ(m_record.bSourceBound, 0u);
    ASSERT_EQ(m_session.Open(), 0);
    ExpectAFeederEmptied();
    EXPECT_EQ(Terminate(), 0);
    EXPECT_EQ(Terminate(), -16);
}

INSTANTIATE_TEST_SUITE_P(Sources, HostMisuse, testing::ValuesIn(kMisusedSources), MisusedSourceName);

// Every call into the host's store fails once in turn, during the open, the start or a page.
class FailingStore : public MisuseFixture {
protected:
    // Up to the call that fails. Answers the name of the failed call, or empty when there were fewer calls.
    std::string FailInTurn(int nth, const std::function<int()>& operation, int& result) {
        rig::host::StartCallLog(rig::host::Library::Store);
        rig::host::FailCall(rig::host::Library::Store, -5, nth);
        result = operation();
        rig::host::ClearFailures();
        const std::vector<rig::host::Call> calls = rig::host::TakeCallLog();
        return calls.size() >= static_cast<std::size_t>(nth) ? calls[nth - 1].function : "";
    }
};

TEST_P(FailingStore, NothingLeaksAndTheNextBatchWorks) {
    using rig::host::Outstanding;
    Attach(GetParam().model);
    enum Phase { kOpen, kStart, kPage };
    for (const Phase phase : {kOpen, kStart, kPage}) {
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << ", call " << nth);
            m_session.ChooseSource(GetParam().kind);
            ASSERT_EQ(Initialize(), 0);
            if (phase != kOpen) {
                ASSERT_EQ(m_session.Open(), 0);
                TheScanner().Load(2);
                Configure({.duplex = true});
                BeginBatch();
            }
            if (phase == kPage) {
                ASSERT_EQ(Start(), 0);
            }
            Outstanding expected = rig::host::CountOutstanding();
            int result = 0;
            const std::string failed = FailInTurn(
                nth,
                [&] { return phase == kOpen    ? m_session.Open()
                             : phase == kStart ? Start()
                                               : NextSide(); },
                result);
            if (phase != kOpen) std::ignore = EndBatch();
            m_host.DropPages();
            EXPECT_EQ(Terminate(), 0);
            // What the host would not release stays with the host.
            if (failed != "BGS_Release") {
                EXPECT_EQ(rig::host::CountOutstanding(), expected) << failed << " answered " << result;
            }
            if (failed.empty()) break;
        }
    }
    AllowLeaks();
    ASSERT_EQ(Open(GetParam().kind), 0);
    ExpectAFeederEmptied();
}

INSTANTIATE_TEST_SUITE_P(Sources, FailingStore, testing::ValuesIn(kMisusedSources), MisusedSourceName);

}  // namespace
}  // namespace zyv
