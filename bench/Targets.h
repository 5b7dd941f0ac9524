// The targets that a row is judged by.
#pragma once

#include <string>
#include <vector>

#include "bench/BenchRow.h"

struct Targets {
    double fFidelityMedian = 0.99;
    double fFidelityWorst = 0.97;
    double fPhysicsRatio = 4.0;
    // Below this many balls a tick examines so few pairs that its fixed
    // cost, the pause above all, swamps them: the physics cost is shown but
    // not judged there.
    int nPhysicsFromBalls = 1000;
    double fRenderRatio = 1.5;
    // "Well inside one period": the median frame of either mode at most
    // this share of the period.
    double fFrameShare = 0.5;
    double fGuiP99 = 0.02;
    // "Back to the start": every thread gone, and the resident memory
    // within this much of where it started.
    double fResidentLeftKiB = 1024.0;
};

// The names of the targets that the row misses; empty when it holds them
// all.
std::vector<std::string> MissedTargets(const BenchRow& row, const Targets& targets);

// The largest N whose row misses no target but those named in ignored; 0
// when there is none.
int LargestHeld(const std::vector<BenchRow>& rows, const Targets& targets, const std::vector<std::string>& ignored);
