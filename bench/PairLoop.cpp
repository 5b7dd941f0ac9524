#include "bench/PairLoop.h"

#include <algorithm>

#include "ball/BallCollision.h"
#include "bench/ProcStats.h"

namespace {

// Reading the CPU clock is a system call: read it once per this many pairs.
constexpr double kPairsPerClockRead = 1e6;

// One sweep, as the passes of all balls make it in one tick each.
void Sweep(std::vector<BallKinematics>& balls, int nRadius) {
    const std::size_t n = balls.size();
    for (std::size_t i = 0; i < n; ++i) {
        BallKinematics& self = balls[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            BallKinematics& other = balls[j];
            if (CannotTouch(self.fX, self.fY, other.fX, other.fY, nRadius)) continue;
            CollidePair(self, other, nRadius, TRUE, TRUE);
        }
    }
}

}  // namespace

double PairLoopNsPerPair(std::vector<BallKinematics> balls, int nRadius, int nRepeats, double fSeconds) {
    const double fPairsPerSweep = double(balls.size()) * (double(balls.size()) - 1.0) / 2.0;
    if (fPairsPerSweep <= 0.0) return 0.0;
    Sweep(balls, nRadius);  // warms the caches and settles the first overlaps
    const long long nBatch = std::max(1LL, (long long)(kPairsPerClockRead / fPairsPerSweep));
    double fBest = 0.0;
    for (int r = 0; r < nRepeats; ++r) {
        const double fStart = ThreadCpuSeconds();
        double fElapsed = 0.0;
        long long nSweeps = 0;
        do {
            for (long long i = 0; i < nBatch; ++i) Sweep(balls, nRadius);
            nSweeps += nBatch;
            fElapsed = ThreadCpuSeconds() - fStart;
        } while (fElapsed < fSeconds);
        const double fNs = fElapsed * 1e9 / (double(nSweeps) * fPairsPerSweep);
        fBest = r == 0 ? fNs : std::min(fBest, fNs);
    }
    return fBest;
}
