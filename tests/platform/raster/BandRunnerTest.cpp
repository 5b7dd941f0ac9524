// forEachBand hands every band to exactly one of its threads, whose helpers
// it keeps from one call to the next; a call made while another thread's
// call has them still does all its bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/raster/BandRunner.h"

namespace {

struct BandCase {
    int height;
    int bandRows;
    int threads;
};

// Each row of [0, height) is counted by the band that holds it; each worker
// number seen must lie in [0, threads).
void expectEveryRowOnce(const BandCase& c) {
    std::vector<std::atomic<int>> rows(std::size_t(std::max(c.height, 0)));
    std::atomic<int> badWorkers{0};
    std::atomic<int> badBands{0};
    forEachBand(c.height, c.bandRows, c.threads, [&](int worker, int y0, int y1) {
        if (worker < 0 || worker >= std::max(c.threads, 1)) ++badWorkers;
        if (y0 % c.bandRows != 0 || y1 <= y0 || y1 - y0 > c.bandRows) ++badBands;
        for (int y = y0; y < y1; ++y) rows[std::size_t(y)].fetch_add(1);
    });
    EXPECT_EQ(badWorkers.load(), 0);
    EXPECT_EQ(badBands.load(), 0);
    for (int y = 0; y < c.height; ++y) ASSERT_EQ(rows[std::size_t(y)].load(), 1) << "row " << y;
}

TEST(BandRunner, EveryBandRunsOnceOnAWorkerOfTheCall) {
    // Thread counts that rise and fall between calls, so that the kept
    // helpers are grown and then only some of them take part; fewer bands
    // than threads; a short last band; nothing at all.
    const BandCase cases[] = {{100, 8, 1}, {1000, 8, 4},   {1000, 8, 16}, {1001, 8, 3}, {24, 8, 16},
                              {7, 8, 5},   {4096, 64, 16}, {0, 8, 4},     {999, 1, 2}};
    for (const BandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " rows in bands of " << c.bandRows << " on " << c.threads);
        expectEveryRowOnce(c);
    }
}

TEST(BandRunner, CallsFromTwoThreadsAtOnceBothFinish) {
    // One call holds the helpers, its bands waiting until the other
    // thread's call is done: that one must do its bands without them.
    std::atomic<bool> firstStarted{false};
    std::atomic<bool> secondDone{false};
    std::atomic<int> firstRows{0};
    std::thread first([&] {
        forEachBand(64, 8, 4, [&](int, int y0, int y1) {
            firstStarted = true;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!secondDone && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
            firstRows += y1 - y0;
        });
    });
    while (!firstStarted) std::this_thread::yield();
    std::vector<int> workers;
    int secondRows = 0;
    forEachBand(40, 8, 4, [&](int worker, int y0, int y1) {
        workers.push_back(worker);  // only this thread, so no lock
        secondRows += y1 - y0;
    });
    secondDone = true;
    first.join();
    EXPECT_EQ(firstRows.load(), 64);
    EXPECT_EQ(secondRows, 40);
    EXPECT_EQ(workers, std::vector<int>(5, 0));
}

TEST(BandRunner, HelpersCountTheirCpuTime) {
    const double before = bandHelperCpuSeconds();
    std::atomic<int> helperBands{0};
    // Busy bands, so that the helpers take some and their CPU time shows.
    forEachBand(64 * 8, 8, 4, [&](int worker, int, int) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
        while (std::chrono::steady_clock::now() < until) {
        }
        if (worker != 0) ++helperBands;
    });
    ASSERT_GT(helperBands.load(), 0);
    EXPECT_GT(bandHelperCpuSeconds(), before);
}

}  // namespace
