// One line of the results: what was measured at one N, as the ratios that
// the targets are stated in.
#pragma once

#include <string>

#include "bench/FieldRun.h"
#include "bench/SleepField.h"

struct BenchRow {
    int nBalls = 0;
    ClientSize client{};
    int nPeriodMs = 0;

    // Tick fidelity: ticks per ball per second against the sleep-only
    // field's median thread.
    double fReferenceTicksMedian = 0.0;
    double fReferenceTicksWorst = 0.0;
    double fTicksMedian = 0.0;
    double fTicksWorst = 0.0;
    double fFidelityMedian = 0.0;
    double fFidelityWorst = 0.0;

    // Physics cost: the collision pass's CPU time per pair examined (the
    // ball threads' CPU time with the collisions on beyond the same with
    // them off), against the single-threaded pair loop measured just after
    // it; medians over rounds, the ratio of each round's own two.
    double fPairsPerSecond = 0.0;
    double fSleepCpuNsPerTick = 0.0;
    double fFieldNsPerPair = 0.0;
    double fLoopNsPerPair = 0.0;
    double fPhysicsRatio = 0.0;

    // A tick's CPU time: the ball threads' over the measured window per
    // tick made, whole and without its collision pass (the pairs at the
    // cost per pair above), each against a sleep-only thread's CPU time per
    // wake-up at the same N; least contended spans all.
    double fTickCpuNs = 0.0;
    double fTickRestCpuNs = 0.0;
    double fTickRatio = 0.0;
    double fTickRestRatio = 0.0;

    // Render cost: DrawField against the reference frame, and the frame
    // times of the measured window (medians, milliseconds).
    double fFrameXorMs = 0.0;
    double fFrameCopyMs = 0.0;
    RenderMedians render;
    double fRenderRatioXor = 0.0;
    double fRenderRatioCopy = 0.0;

    // The memory-bandwidth floor of a full frame (whitening and copying
    // the client area) and the full frame against it, the slower mode's;
    // and the floor beside the running balls, for reference.
    double fFloorMs = 0.0;
    double fFloorRatio = 0.0;
    double fFloorBesideBallsMs = 0.0;

    // Memory and threads per ball while the field runs, and what is left
    // above the start once every ball has been removed and freed.
    double fResidentKiBPerBall = 0.0;
    double fThreadsPerBall = 0.0;
    double fResidentLeftKiB = 0.0;
    int nThreadsLeft = 0;
    std::string sTeardown;
    bool bAllFreed = false;
};

BenchRow MakeRow(int nBalls, const SleepFieldResult& sleepers, const FieldResult& field, double fFloorMs);
