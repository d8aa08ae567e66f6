#include "platform/os/named_lock.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace zyv::os {
namespace {

TEST(NamedLockTest, TheWaitForALockServesTheThreadsWindows) {
    const HWND window = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_TRUE(PostMessageA(window, WM_CLOSE, 0, 0));
    EXPECT_TRUE(NamedLocks().AwaitRetry(std::chrono::seconds(20)));
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace zyv::os
