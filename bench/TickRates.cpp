/*
 * Divides the ticks of each thread by the time between its own two marks, then returns the median
 * and the lowest rate.
 */
#include "bench/TickRates.h"

#include <algorithm>

#include "bench/Quantile.h"

// Marks are paired by index, so end needs at least as many as start, in the same order.
TickRates RatesOf(const std::vector<TickMark>& start, const std::vector<TickMark>& end) {
    std::vector<double> rates;
    rates.reserve(start.size());
    for (std::size_t i = 0; i < start.size(); ++i) {
        const double fSeconds = std::chrono::duration<double>(end[i].at - start[i].at).count();
        // 200 ticks in 5 s give 40. Marks with no time between them count as 0.
        rates.push_back(fSeconds > 0.0 ? double(end[i].nCount - start[i].nCount) / fSeconds : 0.0);
    }
    if (rates.empty()) return {};
    return {Median(rates), *std::min_element(rates.begin(), rates.end())};
}
