// Ticks per thread per second over a measured window, from counters that
// are sampled at its start and at its end.
#pragma once

#include <cstdint>
#include <vector>

struct TickRates {
    double fMedian = 0.0;  // ticks per second of the median thread
    double fWorst = 0.0;   // of the slowest thread
};

// nBefore[i] and nAfter[i] are thread i's tick counts, fSeconds apart.
TickRates RatesOf(const std::vector<std::uint32_t>& nBefore, const std::vector<std::uint32_t>& nAfter,
                  double fSeconds);
