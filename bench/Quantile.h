// Order statistics of a sample.
#pragma once

#include <utility>
#include <vector>

// The q-quantile (0 <= q <= 1) by the nearest rank: an element of the
// sample, the smallest for q = 0 and the largest for q = 1. 0 for an empty
// sample.
double Quantile(std::vector<double> sample, double q);
inline double Median(std::vector<double> sample) { return Quantile(std::move(sample), 0.5); }
