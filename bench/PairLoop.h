// The reference for the physics cost: the collision arithmetic of the
// passes, done by one thread over plain copies of the balls, with no locks,
// no atomics and no list: every pair in list order gets the cheap exact
// test, and a pair that may touch the full collision, both modes on.
#pragma once

#include <vector>

#include "ball/BallKinematics.h"

// CPU nanoseconds per pair examined: the least of nRepeats measurements of
// at least fSeconds each, so that interference from the rest of the machine
// drops out. 0 for fewer than two balls.
double PairLoopNsPerPair(std::vector<BallKinematics> balls, int nRadius, int nRepeats, double fSeconds);
