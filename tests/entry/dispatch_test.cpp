/*
 * Follows messages from the entry point to a source that writes down each handler it runs, and so
 * checks order and refusal as well as results. The first tests cover routing and the rule that a
 * page needs a start that did not fail. LockTest adds a driver with a lock list and an unlock
 * list, which name the messages that take the device lock and give it back. Its tests show when
 * the lock is taken, how long it is held and that failures release it.
 */
#include "entry/probe_source.h"

namespace zyv {
namespace {

using DispatchTest = ProbeFixture;

TEST_F(DispatchTest, UnknownMessagesAndSubCodesReachTheDefaultProcedure) {
    int block = 0;
    EXPECT_EQ(Send(0x2345, 6, 7, &block, 8), 0);
    EXPECT_EQ(Send(0x1020, 7, 9, &block, 4), 0);
    // Both calls arrive with their arguments unchanged, pointer and size included, and what the
    // default procedure returns becomes the result.
    EXPECT_EQ(rig::host::TakeDefaultCalls(),
              (std::vector<rig::host::ProcessCall>{{&m_record, 0x2345, 6, 7, &block, 8},
                                                   {&m_record, 0x1020, 7, 9, &block, 4}}));

    rig::host::FailCall("QMD_DefProcessProc", -33);
    EXPECT_EQ(Command(7), -33);
}

TEST_F(DispatchTest, ARefusedSourceCommandNeverReachesItsHandler) {
    // The probe answers this check without noting a step, so an empty list means that no handler
    // ran.
    m_script.answers["any command"] = -46;
    EXPECT_EQ(Command(13), -46);
    EXPECT_EQ(TakeSteps(), Steps{});
}

TEST_F(DispatchTest, AStartPreparesFirstAndIgnoresThatResult) {
    m_script.answers["prepare"] = -67;
    EXPECT_EQ(Command(13), 0);
    EXPECT_EQ(m_record.bLastStartOk, 1u);
    EXPECT_EQ(m_record.bStartSeen, 1u);
    EXPECT_EQ(Command(1), 0);
    // Sent on its own, the same preparation does return its failure.
    EXPECT_EQ(Command(53), -67);
    EXPECT_EQ(TakeSteps(), (Steps{"prepare", "start", "page", "prepare"}));
}

TEST_F(DispatchTest, AStartThatCannotWaitOutThePrefetchThreadFailsWithNothingDone) {
    ASSERT_EQ(Command(13), 0);
    TakeSteps();

    // The earlier start succeeded, so the refused page below shows that the new attempt withdrew
    // that success.
    m_script.answers["wait for thread"] = -28;
    EXPECT_EQ(Command(13), -28);
    EXPECT_EQ(m_record.bLastStartOk, 0u);
    EXPECT_EQ(Command(1), -368);
    EXPECT_EQ(TakeSteps(), Steps{});
}

TEST_F(DispatchTest, OnlyTheFirstPageAfterAFailedStartIsRefused) {
    ASSERT_EQ(Command(13), 0);
    ASSERT_EQ(Command(1), 0);
    ASSERT_EQ(Command(13), 0);  // its success must not cover for the next start
    TakeSteps();

    m_script.answers["start"] = -37;
    EXPECT_EQ(Command(13), -37);
    EXPECT_EQ(m_record.bLastStartOk, 0u);
    EXPECT_EQ(Command(1), -368);
    m_script.answers["page"] = -38;
    // The refusal is used up by one page. The next one reaches the handler and returns the
    // handler's own failure.
    EXPECT_EQ(Command(1), -38);
    EXPECT_EQ(TakeSteps(), (Steps{"prepare", "start", "page"}));
}

TEST_F(DispatchTest, StopModeZeroTurnsBatchScanningOffAtAStart) {
    m_record.bScanBatch = 1;
    ASSERT_EQ(Command(13), 0);
    // The setting is read at a start and not at a page: the page below leaves the batch field on,
    // and the next start turns it off.
    m_host.ui.Set("QC_stop_mode", 0);
    ASSERT_EQ(Command(1), 0);
    EXPECT_EQ(m_record.bScanBatch, 1u);
    ASSERT_EQ(Command(13), 0);
    EXPECT_EQ(m_record.bScanBatch, 0u);
}

TEST_F(DispatchTest, AFailedTerminateReleasesNothing) {
    m_script.answers["stop thread"] = -28;
    EXPECT_EQ(Terminate(), -28);
    EXPECT_EQ(TakeSteps(), Steps{"stop thread"});

    // Replacing the map also lets the thread stop normally, so that this time the terminate
    // handler is what fails.
    m_script.answers = {{"terminate", -1}};
    EXPECT_EQ(Terminate(), -1);
    // The catalogue still has its full size, and the close below is still served.
    EXPECT_EQ(g_sourceCatalog.size(), 69u);
    EXPECT_EQ(Command(52), 0);
}

// A driver that locks for an open, a start and a page, and unlocks after a start and a close.
class LockTest : public ProbeFixture {
protected:
    void SetUp() override {
        m_script.lockList = {{0x1020, 51}, {0x1020, 13}, {0x1020, 1}};
        m_script.unlockList = {{0x1020, 13}, {0x1020, 52}};
        ASSERT_NO_FATAL_FAILURE(Bind());
        // Binding the driver opens it and leaves the lock held. This close releases it, so each
        // test starts with the lock free.
        ASSERT_EQ(Command(52), 0);
        TakeSteps();
    }

    void Bind() {
        InitializeWithProbe();
        AddModel("a ACME X1", "ACME X1");
        ASSERT_EQ(Select(), 0);
    }
};

TEST_F(LockTest, IsTakenOnceAndHeldUntilTheUnlockListSaysSo) {
    // 53 is in neither list and runs without a lock. The first page takes it, the second finds it
    // held, and the first close gives it back. The second close holds nothing and unlocks nothing,
    // while the start locks and unlocks within one message.
    for (const std::uint32_t subCode : {53, 1, 1, 53, 52, 52, 13}) EXPECT_EQ(Command(subCode), 0);
    EXPECT_EQ(TakeSteps(), (Steps{"prepare", "lock", "page", "page", "prepare", "close", "unlock", "close",
                                  "lock", "prepare", "start", "unlock"}));
}

TEST_F(LockTest, ARescanAlwaysLetsGo) {
    // A page is not in the unlock list, so the unlock below comes from this flag.
    m_record.bRescan = 1;
    EXPECT_EQ(Command(1), 0);
    EXPECT_EQ(TakeSteps(), (Steps{"lock", "page", "unlock"}));
}

TEST_F(LockTest, FailuresLeaveItFree) {
    struct Case {
        std::map<std::string, int> answers;
        std::uint32_t subCode;
        int result;
        Steps steps;
    };
    // The rows run in order and build on each other. The "lock" at the head of a row proves that
    // the row before left it free, even where its unlock answered -1. The failed start in the
    // fourth row makes the fifth refuse its page. A handler's own failure wins over that of the
    // unlock, and an unlock that fails after a good start is tried once more.
    const Case cases[] = {
        {{{"lock", -28}}, 1, -28, {"lock"}},
        {{{"any command", -46}}, 1, -46, {"lock", "unlock"}},
        {{{"page", -38}, {"unlock", -1}}, 1, -38, {"lock", "page", "unlock"}},
        {{{"start", -37}}, 13, -37, {"lock", "prepare", "start", "unlock"}},
        {{}, 1, -368, {"lock", "unlock"}},
        {{{"unlock", -1}}, 13, -1, {"lock", "prepare", "start", "unlock", "unlock"}},
        {{}, 52, 0, {"close"}},
    };
    for (const Case& c : cases) {
        m_script.answers = c.answers;
        EXPECT_EQ(Command(c.subCode), c.result);
        EXPECT_EQ(TakeSteps(), c.steps);
    }
}

TEST_F(LockTest, AnExceptionBecomesAStatusAndLetsGo) {
    m_script.throwingStep = "start";
    // The exception stops at the entry and turns into -9. The lock and the start flag are reset as
    // after an ordinary failure, and the next page is refused in the same way.
    EXPECT_EQ(Command(13), -9);
    EXPECT_EQ(TakeSteps(), (Steps{"lock", "prepare", "start", "unlock"}));
    EXPECT_EQ(m_record.bStartInProgress, 0u);
    EXPECT_EQ(Command(1), -368);
}

TEST_F(LockTest, TheEntrysOwnMessagesNeverUnlock) {
    ASSERT_EQ(Command(1), 0);
    EXPECT_EQ(Send(0x1001), -32502);
    EXPECT_EQ(Send(0x1002), -32502);
    EXPECT_EQ(Select(), -203);
    EXPECT_EQ(Command(1), 0);
    // One "lock" for two pages: the refused messages in between did not give it up.
    EXPECT_EQ(TakeSteps(), (Steps{"lock", "page", "page"}));
}

TEST_F(LockTest, IsTakenAgainByTheDriverAfterOneThatEndedHoldingIt) {
    ASSERT_EQ(Command(1), 0);
    ASSERT_EQ(Terminate(), 0);
    TakeSteps();
    Bind();
    // The "lock" before "open" shows that the lock held at the terminate does not count as held
    // for the new driver.
    EXPECT_EQ(TakeSteps(), (Steps{"detect", "create ACME X1", "selected", "lock", "open"}));
}

}  // namespace
}  // namespace zyv
