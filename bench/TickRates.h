// Ticks per thread per second over a measured window. At each edge of the
// window every thread's tick counter is watched until it moves on, and the
// moment is noted, so that a rate is whole ticks over the time between two
// ticks rather than a count cut off at arbitrary instants.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

struct TickRates {
    double fMedian = 0.0;  // ticks per second of the median thread
    double fWorst = 0.0;   // of the slowest thread
};

// A thread's tick count just after it moved on, and when that was seen.
struct TickMark {
    std::uint32_t nCount;
    std::chrono::steady_clock::time_point at;
};

// Polls countOf(i) for i < n until every counter has moved on from where
// it stood at the call, or until maxWait has passed (a counter that did not
// move is marked with its count at the end).
template <class CountOf>
std::vector<TickMark> NextTicks(std::size_t n, CountOf countOf, std::chrono::milliseconds maxWait) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::uint32_t> start(n);
    for (std::size_t i = 0; i < n; ++i) start[i] = countOf(i);
    std::vector<TickMark> marks(n, TickMark{0, Clock::time_point{}});
    std::vector<bool> marked(n, false);
    std::size_t nLeft = n;
    const auto deadline = Clock::now() + maxWait;
    while (nLeft > 0 && Clock::now() < deadline) {
        for (std::size_t i = 0; i < n; ++i) {
            if (marked[i]) continue;
            const std::uint32_t nCount = countOf(i);
            if (nCount == start[i]) continue;
            marks[i] = {nCount, Clock::now()};
            marked[i] = true;
            --nLeft;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!marked[i]) marks[i] = {countOf(i), Clock::now()};
    }
    return marks;
}

TickRates RatesOf(const std::vector<TickMark>& start, const std::vector<TickMark>& end);
