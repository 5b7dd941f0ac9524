// The CPU time that a field of threads spends, cut into spans of about a
// second. On a shared machine some spans are slowed by other work; the
// least contended span is the one that shows the field's own cost, as the
// best of several runs shows the reference loop's.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "bench/ProcStats.h"
#include "platform/raster/BandRunner.h"

// The CPU time of every thread of the process but the calling one and the
// helpers that drawing starts for it, and the tick counts of the measured
// threads, read at one moment.
struct CpuSample {
    std::chrono::steady_clock::time_point at;
    double fOtherCpuSeconds = 0.0;
    std::vector<std::uint32_t> ticks;
};

template <class CountOf>
CpuSample TakeSample(std::size_t n, CountOf countOf) {
    CpuSample sample;
    sample.ticks.reserve(n);
    for (std::size_t i = 0; i < n; ++i) sample.ticks.push_back(countOf(i));
    sample.fOtherCpuSeconds = ProcessCpuSeconds() - ThreadCpuSeconds() - bandHelperCpuSeconds();
    sample.at = std::chrono::steady_clock::now();
    return sample;
}

// What the threads did between two samples.
struct WorkSpan {
    double fSeconds = 0.0;
    double fCpuSeconds = 0.0;
    double fTicks = 0.0;
    double fPairs = 0.0;  // with thread i examining pairsPerTick(i) pairs a tick
};

std::vector<WorkSpan> SpansOf(const std::vector<CpuSample>& samples,
                              const std::function<double(std::size_t)>& pairsPerTick);

// All spans together.
WorkSpan Total(const std::vector<WorkSpan>& spans);

// The shortest span that LeastCostPerUnit takes as a figure.
constexpr double kMinSpanSeconds = 0.5;

// The least CPU time per unit that any span of at least fMinSeconds shows,
// with units(span) the ticks or pairs it did and overhead(span) the CPU
// seconds not to be counted; 0 when no span qualifies.
double LeastCostPerUnit(const std::vector<WorkSpan>& spans, double fMinSeconds,
                        const std::function<double(const WorkSpan&)>& units,
                        const std::function<double(const WorkSpan&)>& overhead);
