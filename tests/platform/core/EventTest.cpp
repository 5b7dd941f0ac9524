/*
 * Polls events with zero-timeout waits, which report the state without blocking, then waits on
 * them for longer. CEvent's first argument is the starting state and its second picks manual
 * reset: (FALSE, TRUE) stays signalled until ResetEvent, while (FALSE, FALSE) lets a single wait
 * through. Where threads share an event, the test joins them before the event goes out of scope.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(EventTest, ManualResetStaysSignaledUntilReset) {
    CEvent ev(FALSE, TRUE);
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_TIMEOUT);
    ev.SetEvent();
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_OBJECT_0);
    ev.ResetEvent();
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_TIMEOUT);
}

TEST(EventTest, AutoResetLetsOneWaitThroughPerSignal) {
    CEvent ev(FALSE, FALSE);
    ev.SetEvent();
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_OBJECT_0);
    // The successful wait above used up the signal, so this one finds none.
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_TIMEOUT);
}

TEST(EventTest, InitiallySignaledAndNullHandle) {
    CEvent ev(TRUE, TRUE);
    EXPECT_EQ(WaitForSingleObject(ev, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
}

// One signal of a manual-reset event is seen by every thread that checks
// while it lasts.
TEST(EventTest, OneSignalReachesEveryPoller) {
    CEvent ev(FALSE, TRUE);
    constexpr int kThreads = 16;
    std::atomic<int> seen{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            while (WaitForSingleObject(ev, 0) == WAIT_TIMEOUT) std::this_thread::yield();
            ++seen;
        });
    }
    ev.SetEvent();
    for (auto& t : threads) t.join();
    EXPECT_EQ(seen.load(), kThreads);
}

TEST(EventTest, BlockingWaitWakesOnSignalAndTimesOut) {
    CEvent ev(FALSE, TRUE);
    EXPECT_EQ(WaitForSingleObject(ev, 5), WAIT_TIMEOUT);
    std::thread setter([&] { ev.SetEvent(); });
    // The setter may signal before or after this wait begins; manual reset keeps the signal, so
    // either order ends in WAIT_OBJECT_0.
    EXPECT_EQ(WaitForSingleObject(ev, INFINITE), WAIT_OBJECT_0);
    setter.join();
}

}  // namespace
