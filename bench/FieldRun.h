// One run of the real field with N balls, without a screen: the real view
// with its state and commands, real ball threads started by StartBall, and
// the real DrawField into the memory surface every period, on the calling
// thread, which plays the GUI thread from the start of the run to its end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/TickRates.h"
#include "bench/WorkSpans.h"

struct FieldConfig {
    int nBalls = 0;
    double fWarmup = 1.0;          // seconds of running before anything is measured
    double fWindow = 8.0;          // seconds of the measured window
    int nRenderRounds = 12;        // frames per mode in the render comparison
    double fRenderSeconds = 10.0;  // and at most this long, one frame per mode at least
    int nCollisionRounds = 12;     // pairs of spans with the collisions on and off
    double fCollisionSpanSeconds = 0.5;
    int nResetLimit = 100;  // up to this many balls the real Reset clears the field
};

// The client area in which N balls of the given radius cover a quarter of
// the field, at 4:3.
struct ClientSize {
    int cx;
    int cy;
};
ClientSize QuarterCoverageSize(int nBalls, int nRadius);

// Medians in milliseconds of DrawField and of the reference frame, the
// reference's also for its phases (white fill, discs, copy; XOR and copy
// mode together).
struct RenderMedians {
    double fDrawXorMs = 0.0;
    double fDrawCopyMs = 0.0;
    double fReferenceXorMs = 0.0;
    double fReferenceCopyMs = 0.0;
    double fReferenceWhiteMs = 0.0;
    double fReferenceDiscsXorMs = 0.0;
    double fReferenceDiscsCopyMs = 0.0;
    double fReferenceWindowCopyMs = 0.0;
};

struct FieldResult {
    ClientSize client{};
    int nRadius = 0;
    int nPeriodMs = 0;

    // The measured window: the balls' tick rates, and in spans of about a
    // second the CPU time of the ball threads, their ticks and the pairs
    // that their passes examined.
    double fWindowSeconds = 0.0;
    TickRates rates;
    std::vector<WorkSpan> spans;
    // Per frame of the window: the time of DrawField in each mode.
    std::vector<double> frameMsXor;
    std::vector<double> frameMsCopy;

    // Frames of DrawField and of the reference, taken in turn while the
    // balls go on moving.
    RenderMedians render;
    // The bandwidth floor again, beside the running balls while no frame is
    // drawn: what their load leaves of the machine's fastest.
    double fFloorBesideBallsMs = 0.0;

    // One figure for each round of spans with the collisions on and off:
    // the collision pass's CPU time per pair examined, the tight loop's just
    // after, and the one over the other.
    std::vector<double> collisionNsPerPair;
    std::vector<double> loopNsPerPair;
    std::vector<double> collisionRatios;

    // Before the first ball, while the field runs, and once every ball has
    // been removed and freed.
    int nThreadsBase = 0;
    int nThreadsFull = 0;
    int nThreadsAfter = 0;
    std::int64_t nResidentBase = 0;
    std::int64_t nResidentFull = 0;
    std::int64_t nResidentAfter = 0;
    std::string sTeardown;  // "reset" or "delete"
    bool bAllFreed = false;
};

FieldResult RunField(const FieldConfig& config);
