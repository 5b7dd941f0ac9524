// The latch that the removal tests rely on: it parks the first thread that
// reaches its point, only that one, and only until it is released.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/DelayPoint.h"

namespace {

TEST(DelayLatchTest, ParksOnlyTheFirstThreadAtItsPointUntilReleased) {
    std::atomic<int> nPassed{0};
    CDelayLatch latch("Test.Latched");
    std::thread first([&] {
        CAROMIX_DELAY_POINT("Test.Latched");
        ++nPassed;
    });
    latch.WaitUntilParked();
    CAROMIX_DELAY_POINT("Test.Other");
    CAROMIX_DELAY_POINT("Test.Latched");  // a later arrival goes on
    EXPECT_EQ(nPassed.load(), 0) << "the first thread went on while parked";
    latch.Release();
    first.join();
    EXPECT_EQ(nPassed.load(), 1);
}

}  // namespace
