/*
 * Picks one element by its rank with a partial sort, done on the function's own copy of the
 * sample.
 */
#include "bench/Quantile.h"

#include <algorithm>
#include <cmath>

double Quantile(std::vector<double> sample, double q) {
    if (sample.empty()) return 0.0;
    const double fRank = std::ceil(q * double(sample.size()));
    // Ranks count from 1: four values at q = 0.5 give rank 2, so index 1, the lower of the middle
    // two.
    const std::size_t nIndex = fRank < 1.0 ? 0 : std::min(sample.size() - 1, std::size_t(fRank) - 1);
    std::nth_element(sample.begin(), sample.begin() + std::ptrdiff_t(nIndex), sample.end());
    return sample[nIndex];
}
