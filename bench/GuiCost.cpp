/*
 * Runs a real view with moving balls and draws it in alternating turns, once as it stands and once
 * with a full redraw forced before each frame. Each way adds up CPU time, wall time, bytes and
 * frames in its own tally, and the tallies become rates at the end. Alternating lets both ways
 * meet the same balls and similar machine conditions.
 */
#include "bench/GuiCost.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include <time.h>

#include "ball/BallThread.h"
#include "bench/Pacing.h"
#include "field/CaromixView.h"
#include "platform/raster/BandRunner.h"

namespace {

constexpr SIZE kClient{1920, 1080};
constexpr double kTurnSeconds = 0.5;

// Counts the calling thread only, plus the helpers' total, so it must be called on the thread that
// draws. Only differences between two readings are used.
double GuiCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9 + bandHelperCpuSeconds();
}

struct Tally {
    double fCpuSeconds = 0.0;
    double fWallSeconds = 0.0;
    double fBytes = 0.0;
    int nFrames = 0;
};

}  // namespace

GuiCost MeasureGuiCost(int nBalls, double fSeconds) {
    CCaromixView view;
    view.SetDisplaySize(kClient);
    view.SetClientSize(kClient.cx, kClient.cy);
    view.OnInitialUpdate();
    std::mt19937 random(20251224u);
    const int r = view.m_nRadius;
    std::uniform_int_distribution<int> x(r, kClient.cx - r);
    std::uniform_int_distribution<int> y(r, kClient.cy - r);
    for (int i = 0; i < nBalls; ++i) view.StartBall(x(random), y(random));
    for (POSITION pos = view.m_BallList.GetHeadPosition(); pos != nullptr;) {
        const auto* pBall = static_cast<const CBallThread*>(view.m_BallList.GetNext(pos));
        while (!pBall->IsStarted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One turn that enters no tally, so the first frames after the start do not weigh on either
    // way.
    EveryPeriodFor(view.m_nPeriod, kTurnSeconds, [&] { view.DrawField(); });

    Tally tallies[2];  // 0: as the view draws, 1: everything every frame
    // Rounds to the nearest whole turn, with at least one for each way: 3.2 s gives 6 turns each,
    // 0.1 s gives 1.
    const int nTurns = std::max(1, int(fSeconds / kTurnSeconds + 0.5));
    for (int turn = 0; turn < 2 * nTurns; ++turn) {
        const int nWay = turn % 2;
        Tally& tally = tallies[nWay];
        const auto start = std::chrono::steady_clock::now();
        EveryPeriodFor(view.m_nPeriod, kTurnSeconds, [&] {
            const double fBefore = GuiCpuSeconds();
            // Has to come before DrawField to affect this frame, and sits between the clock
            // readings, so its own cost counts too.
            if (nWay == 1) view.RedrawAllNextFrame();
            view.DrawField();
            tally.fCpuSeconds += GuiCpuSeconds() - fBefore;
            // Read after the CPU time is tallied, so this loop is not charged to the frame. At 4
            // bytes a pixel, one rectangle over the whole client area adds 8,294,400 bytes.
            for (const RECT& rc : view.GetSurface().GetChangedRects()) {
                tally.fBytes += 4.0 * double(rc.right - rc.left) * double(rc.bottom - rc.top);
            }
            ++tally.nFrames;
        });
        tally.fWallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    GuiCost cost;
    cost.nBalls = nBalls;
    // The wall time includes the sleeps between frames, so this is a load and not a cost per
    // frame: 0.05 s of CPU in 0.5 s gives 100 ms per second.
    const auto perSecond = [](const Tally& t) {
        return t.fWallSeconds > 0.0 ? 1000.0 * t.fCpuSeconds / t.fWallSeconds : 0.0;
    };
    const auto perFrame = [](const Tally& t) { return t.nFrames > 0 ? t.fBytes / t.nFrames : 0.0; };
    cost.fCpuMsPerSecond = perSecond(tallies[0]);
    cost.fFullCpuMsPerSecond = perSecond(tallies[1]);
    cost.fBytesPerFrame = perFrame(tallies[0]);
    cost.fFullBytesPerFrame = perFrame(tallies[1]);
    return cost;
}
