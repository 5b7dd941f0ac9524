/*
 * Condenses the sleep-only run and the field run at one N into a single row by taking medians,
 * dividing by references and converting units. The order of the steps matters: the cost per pair
 * goes into the row before the tick costs that use it, and those before their own ratios.
 */
#include "bench/BenchRow.h"

#include <algorithm>

#include "bench/Quantile.h"

namespace {
// A reference of zero or less gives 0.0 instead of a division, so a ratio of 0 can also mean that
// there was nothing to compare with: Ratio(3, 2) is 1.5, Ratio(3, 0) is 0.
double Ratio(double fValue, double fReference) { return fReference > 0.0 ? fValue / fReference : 0.0; }
}  // namespace

BenchRow MakeRow(int nBalls, const SleepFieldResult& sleepers, const FieldResult& field, double fFloorMs) {
    BenchRow row;
    row.nBalls = nBalls;
    row.client = field.client;
    row.nPeriodMs = field.nPeriodMs;

    row.fReferenceTicksMedian = sleepers.rates.fMedian;
    row.fReferenceTicksWorst = sleepers.rates.fWorst;
    row.fTicksMedian = field.rates.fMedian;
    row.fTicksWorst = field.rates.fWorst;
    row.fFidelityMedian = Ratio(field.rates.fMedian, sleepers.rates.fMedian);
    row.fFidelityWorst = Ratio(field.rates.fWorst, sleepers.rates.fMedian);

    row.fPairsPerSecond = Ratio(Total(field.spans).fPairs, field.fWindowSeconds);
    row.fSleepCpuNsPerTick = sleepers.fCpuNsPerTick;
    row.fFieldNsPerPair = Median(field.collisionNsPerPair);
    row.fLoopNsPerPair = Median(field.loopNsPerPair);
    row.fPhysicsRatio = Median(field.collisionRatios);

    const auto ticks = [](const WorkSpan& span) { return span.fTicks; };
    // Reads fFieldNsPerPair through the captured row, so that field must be set by now. The result
    // is in seconds: 1,000,000 pairs at 5 ns are 0.005 s.
    const auto pass = [&](const WorkSpan& span) { return span.fPairs * row.fFieldNsPerPair * 1e-9; };
    row.fTickCpuNs = 1e9 * LeastCostPerUnit(field.spans, kMinSpanSeconds, ticks, [](const WorkSpan&) { return 0.0; });
    row.fTickRestCpuNs = 1e9 * LeastCostPerUnit(field.spans, kMinSpanSeconds, ticks, pass);
    row.fTickRatio = Ratio(row.fTickCpuNs, row.fSleepCpuNsPerTick);
    row.fTickRestRatio = Ratio(row.fTickRestCpuNs, row.fSleepCpuNsPerTick);

    row.fFrameXorMs = Median(field.frameMsXor);
    row.fFrameCopyMs = Median(field.frameMsCopy);
    row.render = field.render;
    row.fRenderRatioXor = Ratio(field.render.fDrawXorMs, field.render.fReferenceXorMs);
    row.fRenderRatioCopy = Ratio(field.render.fDrawCopyMs, field.render.fReferenceCopyMs);

    row.fFloorMs = fFloorMs;
    row.fFloorRatio = Ratio(std::max(field.render.fDrawXorMs, field.render.fDrawCopyMs), fFloorMs);
    row.fFloorBesideBallsMs = field.fFloorBesideBallsMs;

    // This division does not go through Ratio, so nBalls must be above zero. Growth of 12,800 KiB
    // over 100 balls gives 128.
    row.fResidentKiBPerBall = double(field.nResidentFull - field.nResidentBase) / 1024.0 / nBalls;
    row.fThreadsPerBall = double(field.nThreadsFull - field.nThreadsBase) / nBalls;
    row.fResidentLeftKiB = double(field.nResidentAfter - field.nResidentBase) / 1024.0;
    row.nThreadsLeft = field.nThreadsAfter - field.nThreadsBase;
    row.sTeardown = field.sTeardown;
    row.bAllFreed = field.bAllFreed;
    return row;
}
