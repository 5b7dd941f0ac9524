// The plot of the results: ticks per ball per second and frame time, both
// against N.
#pragma once

#include <string>
#include <vector>

#include "bench/BenchRow.h"

// False when the file cannot be written.
bool WriteResultPlot(const std::vector<BenchRow>& rows, const std::string& machine, const std::string& path);
