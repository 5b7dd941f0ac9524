// The targets that a row is judged by.
#pragma once

#include <string>
#include <vector>

#include "bench/BenchRow.h"
#include "bench/GuiCost.h"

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
    // The GUI thread's CPU against full redraws: with 10 balls at most this
    // share, and with none at most this many milliseconds per second.
    double fGuiRatioAt10 = 0.25;
    double fGuiIdleMsPerSecond = 2.0;
    // "Back to the start": every thread gone, and the resident memory
    // within this much of where it started.
    double fResidentLeftKiB = 1024.0;
};

// The names of the targets that the row misses; empty when it holds them
// all.
std::vector<std::string> MissedTargets(const BenchRow& row, const Targets& targets);

bool GuiCostHeld(const GuiCost& cost, const Targets& targets);

// The largest N whose row misses no target but those named in ignored; 0
// when there is none.
int LargestHeld(const std::vector<BenchRow>& rows, const Targets& targets, const std::vector<std::string>& ignored);
