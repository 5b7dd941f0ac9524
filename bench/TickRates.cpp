#include "bench/TickRates.h"

#include <algorithm>

#include "bench/Quantile.h"

TickRates RatesOf(const std::vector<std::uint32_t>& nBefore, const std::vector<std::uint32_t>& nAfter,
                  double fSeconds) {
    std::vector<double> rates;
    rates.reserve(nBefore.size());
    for (std::size_t i = 0; i < nBefore.size(); ++i) rates.push_back(double(nAfter[i] - nBefore[i]) / fSeconds);
    if (rates.empty()) return {};
    return {Median(rates), *std::min_element(rates.begin(), rates.end())};
}
