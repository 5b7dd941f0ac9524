/*
 * Checks that crt::rand repeats its sequence for a given seed and keeps its state per thread, and
 * that crt::_time64 agrees with std::time. Draw advances the calling thread's generator, so the
 * tests reseed before a sequence they compare.
 */
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>
#include <vector>

namespace {

std::vector<int> Draw(int n) {
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(crt::rand());
    return values;
}

TEST(RandTest, SameSeedSameSequenceWithinRange) {
    crt::srand(1234);
    const auto first = Draw(100);
    crt::srand(1234);
    EXPECT_EQ(Draw(100), first);
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, crt::kRandMax);
    }
    crt::srand(1235);
    EXPECT_NE(Draw(100), first);
}

// Each thread has its own state: an unseeded thread starts from seed 1, and
// seeding in one thread does not move another thread's sequence.
TEST(RandTest, EveryThreadHasItsOwnGenerator) {
    std::vector<int> unseeded;
    std::thread([&] { unseeded = Draw(10); }).join();
    crt::srand(1);
    EXPECT_EQ(Draw(10), unseeded);

    crt::srand(99);
    // Learns the first value after seed 99; the reseed below rewinds, so that value is still due
    // once the other thread has drawn its 50.
    const int expectedNext = [] {
        crt::srand(99);
        return crt::rand();
    }();
    crt::srand(99);
    std::thread([] {
        crt::srand(5);
        Draw(50);
    }).join();
    EXPECT_EQ(crt::rand(), expectedNext);
}

TEST(TimeTest, CalendarSecondsMatchTheSystemClock) {
    crt::__time64_t stored = 0;
    const crt::__time64_t now = crt::_time64(&stored);
    EXPECT_EQ(now, stored);
    // The clocks are read one after the other, so a second may tick over in between.
    EXPECT_LE(std::llabs(now - static_cast<crt::__time64_t>(std::time(nullptr))), 1);
}

}  // namespace
