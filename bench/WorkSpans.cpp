/*
 * Turns running readings of CPU time and tick counts into differences between neighbouring
 * samples, then sums these or picks the cheapest. SpansOf comes first; Total and LeastCostPerUnit
 * work on its result and keep no state.
 */
#include "bench/WorkSpans.h"

#include <algorithm>

std::vector<WorkSpan> SpansOf(const std::vector<CpuSample>& samples,
                              const std::function<double(std::size_t)>& pairsPerTick) {
    std::vector<WorkSpan> spans;
    for (std::size_t k = 1; k < samples.size(); ++k) {
        WorkSpan span;
        span.fSeconds = std::chrono::duration<double>(samples[k].at - samples[k - 1].at).count();
        span.fCpuSeconds = samples[k].fOtherCpuSeconds - samples[k - 1].fOtherCpuSeconds;
        for (std::size_t i = 0; i < samples[k].ticks.size(); ++i) {
            // Subtracted as 32-bit unsigned before the conversion, so a counter that wraps once
            // still gives the right step: from 4294967290 to 4 is 10 ticks.
            const double fTicks = double(samples[k].ticks[i] - samples[k - 1].ticks[i]);
            span.fTicks += fTicks;
            span.fPairs += fTicks * pairsPerTick(i);
        }
        spans.push_back(span);
    }
    return spans;
}

WorkSpan Total(const std::vector<WorkSpan>& spans) {
    WorkSpan total;
    for (const WorkSpan& span : spans) {
        total.fSeconds += span.fSeconds;
        total.fCpuSeconds += span.fCpuSeconds;
        total.fTicks += span.fTicks;
        total.fPairs += span.fPairs;
    }
    return total;
}

double LeastCostPerUnit(const std::vector<WorkSpan>& spans, double fMinSeconds,
                        const std::function<double(const WorkSpan&)>& units,
                        const std::function<double(const WorkSpan&)>& overhead) {
    double fLeast = 0.0;
    bool bFound = false;
    for (const WorkSpan& span : spans) {
        if (span.fSeconds < fMinSeconds || units(span) <= 0.0) continue;
        const double fCost = (span.fCpuSeconds - overhead(span)) / units(span);
        // The first cost is taken as it is: a minimum against the initial 0.0 would hide every
        // positive one.
        fLeast = bFound ? std::min(fLeast, fCost) : fCost;
        bFound = true;
    }
    return fLeast;
}
