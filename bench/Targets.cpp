/*
 * Compares measured figures with their limits and keeps no state. MissedTargets judges one row and
 * names what it misses; LargestHeld applies it to each row and forgives the names it is told to
 * ignore. GuiCostHeld judges the GUI cost separately.
 */
#include "bench/Targets.h"

#include <algorithm>

// The names serve as keys too: LargestHeld compares them as text with ignored, so renaming one
// affects its callers.
std::vector<std::string> MissedTargets(const BenchRow& row, const Targets& targets) {
    std::vector<std::string> missed;
    auto check = [&](bool bHeld, const char* pszName) {
        if (!bHeld) missed.emplace_back(pszName);
    };
    check(row.fFidelityMedian >= targets.fFidelityMedian, "fidelity-median");
    check(row.fFidelityWorst >= targets.fFidelityWorst, "fidelity-worst");
    check(row.nBalls < targets.nPhysicsFromBalls || row.fPhysicsRatio <= targets.fPhysicsRatio, "physics");
    // The worse of the two modes counts, here and for the frame time. By default a period of 25 ms
    // allows a frame 12.5 ms.
    check(std::max(row.fRenderRatioXor, row.fRenderRatioCopy) <= targets.fRenderRatio, "render");
    check(std::max(row.fFrameXorMs, row.fFrameCopyMs) <= targets.fFrameShare * row.nPeriodMs, "frame");
    check(row.bAllFreed && row.nThreadsLeft == 0 && row.fResidentLeftKiB <= targets.fResidentLeftKiB, "memory");
    return missed;
}

bool GuiCostHeld(const GuiCost& cost, const Targets& targets) {
    if (cost.nBalls == 0) return cost.fCpuMsPerSecond <= targets.fGuiIdleMsPerSecond;
    if (cost.nBalls == 10) return cost.Ratio() <= targets.fGuiRatioAt10;
    return true;  // shown, not judged
}

// Each row is judged alone: if 1000 and 4000 balls hold but 2000 miss, the result is 4000.
int LargestHeld(const std::vector<BenchRow>& rows, const Targets& targets, const std::vector<std::string>& ignored) {
    int nLargest = 0;
    for (const BenchRow& row : rows) {
        const std::vector<std::string> missed = MissedTargets(row, targets);
        const bool bHeld = std::all_of(missed.begin(), missed.end(), [&](const std::string& name) {
            return std::find(ignored.begin(), ignored.end(), name) != ignored.end();
        });
        if (bHeld) nLargest = std::max(nLargest, row.nBalls);
    }
    return nLargest;
}
