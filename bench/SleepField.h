// The reference for tick fidelity: a field of threads that do nothing but
// sleep one period and check a stop event, started like ball threads (a
// CWinThread each, with the same stack). Sleeping after the work, as a
// ball does, can never reach 1000 / period ticks a second exactly; these
// threads show what the machine reaches with no work at all.
#pragma once

#include <functional>

#include "bench/TickRates.h"

struct SleepFieldResult {
    TickRates rates;
    // The CPU time of a sleep-only tick, in the least contended span.
    double fCpuNsPerTick = 0.0;
};

// Runs nThreads sleepers, lets them settle for fWarmup seconds, measures
// fWindow seconds, then ends and joins them all. Meanwhile the calling
// thread calls frame() every period, to give the machine the load that the
// rendering gives it while the real field is measured.
SleepFieldResult RunSleepField(int nThreads, int nPeriodMs, double fWarmup, double fWindow,
                               const std::function<void()>& frame);
