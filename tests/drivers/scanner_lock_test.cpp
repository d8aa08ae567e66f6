/*
 * Checks the lock that lets one user at a time command a scanner. The first tests run on the host
 * fixture's locks and clock, where pauses are recorded instead of slept. The last uses the
 * system's locks: the program starts itself again as a second process, and the two take turns
 * through lines read from a pipe.
 */
#include "drivers/scanner_lock.h"

#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/os/library.h"
#include "support/host_fixture.h"

namespace zyv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class ScannerLockTest : public HostFixture {
protected:
    // Two owners with different scanner names that still compete for the same lock.
    CFujiScsiMutex m_ours{"FUJITSU E-fi-5650C"};
    CFujiScsiMutex m_theirs{"FUJITSU E-FI-6800A"};
};

TEST_F(ScannerLockTest, AFreeLockIsTakenAtOnceAndGoesWithItsOwner) {
    EXPECT_EQ(m_ours.Unlock(), 0);
    {
        CFujiScsiMutex lock("any scanner");
        EXPECT_EQ(lock.Lock(), 0);
        // The owner may lock again without waiting. Leaving the scope once frees both, or m_ours
        // would be refused below.
        EXPECT_EQ(lock.Lock(), 0);
        EXPECT_TRUE(m_locks.IsHeld("Global\\ZuduCommandMutex#REX0"));
    }
    EXPECT_EQ(m_ours.Lock(), 0);
    EXPECT_THAT(m_clock.TakePauses(), IsEmpty());
}

TEST_F(ScannerLockTest, AHeldLockIsTriedEverySecondForThirtySeconds) {
    ASSERT_EQ(m_theirs.Lock(), 0);
    EXPECT_EQ(m_ours.Lock(), -28);
    EXPECT_EQ(m_clock.TakePauses(), std::vector<os::Milliseconds>(30, 1s));

    // A false answer after a pause gives up the wait early, with -48 instead of -28.
    m_locks.afterPause = [] { return false; };
    EXPECT_EQ(m_ours.Lock(), -48);
    m_clock.TakePauses();

    int pauses = 0;
    // Frees the other lock during the third pause, so the fourth try succeeds.
    m_locks.afterPause = [&] { return ++pauses < 3 || m_theirs.Unlock() == 0; };
    EXPECT_EQ(m_ours.Lock(), 0);
    EXPECT_THAT(m_clock.TakePauses(), ElementsAre(1s, 1s, 1s));
}

// The system's own locks, tried again without much of a pause.
struct EagerLocks : os::NamedLocks {
    EagerLocks() { os::ReplaceNamedLocks(this); }
    ~EagerLocks() override { os::ReplaceNamedLocks(nullptr); }

    bool AwaitRetry(os::Milliseconds) override {
        // Emptied before the call, so that it runs for the first refusal only.
        if (onFirstRefusal) std::exchange(onFirstRefusal, nullptr)();
        return NamedLocks::AwaitRetry(1ms);
    }

    std::function<void()> onFirstRefusal;
};

// Output to a pipe is buffered, so without the flush the other process would wait for a line that
// has not left.
bool Say(const char* line) { return std::puts(line) >= 0 && std::fflush(stdout) == 0; }

bool Hears(std::FILE* other, std::string_view word) {
    char line[256];
    while (std::fgets(line, sizeof line, other)) {
        // Skips the test framework's own output. The comparison is by beginning because fgets
        // keeps the line's end.
        if (std::string_view(line).starts_with(word)) return true;
    }
    return false;
}

// Waits for the lock, and dies with it in hand once nobody listens any more.
[[noreturn]] void PlayTheOtherProcess(const std::string& name) {
    EagerLocks locks;
    locks.onFirstRefusal = [] { Say("refused"); };
    CZyvScsiMutex lock(name);
    if (lock.Lock() == 0) {
        while (Say("holding")) {
        }
    }
    // Ends without running destructors, so that the system and not the lock's owner has to free
    // the lock.
    std::_Exit(1);
}

// The other process is this program again. It gets the lock's name as a second pattern of its filter.
TEST(ScannerLockAcrossProcesses, TakeTurnsAndADyingHolderFreesIt) {
    const std::string prefix = "ScannerLockAcrossProcesses.*:lock";
    const auto nameOf = [](const std::string& number) { return "Global\\ZyvScsiTest#" + number; };
    if (const std::string filter = GTEST_FLAG_GET(filter); filter.starts_with(prefix)) {
        PlayTheOtherProcess(nameOf(filter.substr(prefix.size())));
    }

    // A random number keeps runs at the same time from sharing a lock.
    const std::string number = std::to_string(std::random_device()());
    EagerLocks locks;
    CZyvScsiMutex lock(nameOf(number));
    ASSERT_EQ(lock.Lock(), 0);

    // Started while the lock is held here, so it would inherit the lock if that could be inherited.
    static const char inThisProgram = 0;
    const std::string program = os::ModuleFileName(os::ModuleContaining(&inThisProgram));
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> other(
        popen(('"' + program + "\" --gtest_filter=" + prefix + number).c_str(), "r"), pclose);
    ASSERT_TRUE(other);
    // Unlocking only after this line proves that the other process tried while the lock was held
    // here.
    ASSERT_TRUE(Hears(other.get(), "refused"));
    ASSERT_EQ(lock.Unlock(), 0);
    ASSERT_TRUE(Hears(other.get(), "holding"));

    // Closing the pipe ends the other process while it holds the lock, and pclose waits for that.
    // If no refusal comes, the pipe is still open, and the last check reports it.
    locks.onFirstRefusal = [&] { other.reset(); };
    EXPECT_EQ(lock.Lock(), 0);
    EXPECT_FALSE(other) << "both processes held the lock";
}

}  // namespace
}  // namespace zyv
