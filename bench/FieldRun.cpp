#include "bench/FieldRun.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <thread>

#include "ball/BallMotion.h"
#include "ball/BallThread.h"
#include "bench/BandwidthFloor.h"
#include "bench/Pacing.h"
#include "bench/PairLoop.h"
#include "bench/ProcStats.h"
#include "bench/Quantile.h"
#include "bench/ReferenceFrame.h"
#include "field/CaromixView.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<CBallThread*> BallsOf(const CCaromixView& view) {
    std::vector<CBallThread*> balls;
    balls.reserve(std::size_t(view.m_BallList.GetCount()));
    for (POSITION pos = view.m_BallList.GetHeadPosition(); pos != nullptr;) {
        balls.push_back(static_cast<CBallThread*>(view.m_BallList.GetNext(pos)));
    }
    return balls;
}

std::vector<ReferenceDisc> DiscsOf(const std::vector<CBallThread*>& balls, int nRadius) {
    std::vector<ReferenceDisc> discs;
    discs.reserve(balls.size());
    for (CBallThread* pBall : balls) {
        float fX = 0.0f;
        float fY = 0.0f;
        if (!pBall->GetCentre(fX, fY)) continue;
        const RECT rc = BoundingSquare(fX, fY, nRadius);
        discs.push_back({int(rc.left), int(rc.top), pBall->GetColour()});
    }
    return discs;
}

void StartBalls(CCaromixView& view, int nBalls, ClientSize client) {
    std::mt19937 random(20240611u);
    const int r = view.m_nRadius;
    std::uniform_int_distribution<int> x(r, std::max(r, client.cx - r));
    std::uniform_int_distribution<int> y(r, std::max(r, client.cy - r));
    for (int i = 0; i < nBalls; ++i) view.StartBall(x(random), y(random));
    for (CBallThread* pBall : BallsOf(view)) {
        while (!pBall->IsStarted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Waiting for every thread's next tick takes about a period; a thread that
// does not tick for this long is marked where it stands.
constexpr std::chrono::milliseconds kTickWait{200};
constexpr auto kSpan = std::chrono::seconds(1);

void MeasureWindow(CCaromixView& view, const std::vector<CBallThread*>& balls, double fWindow, FieldResult& result) {
    const auto ticksOf = [&](std::size_t i) { return balls[i]->GetTicksMade(); };
    const std::vector<TickMark> startMarks = NextTicks(balls.size(), ticksOf, kTickWait);
    std::vector<CpuSample> samples{TakeSample(balls.size(), ticksOf)};
    const auto start = Clock::now();
    auto nextSample = start + kSpan;
    // Half the window in each mode, as a user would switch: a frame then
    // draws only what changed since the last one, as in the program.
    for (const bool bXor : {true, false}) {
        view.m_bXor = bXor ? TRUE : FALSE;
        EveryPeriodFor(result.nPeriodMs, fWindow / 2, [&] {
            const auto frameStart = Clock::now();
            view.DrawField();
            (bXor ? result.frameMsXor : result.frameMsCopy).push_back(MillisecondsSince(frameStart));
            if (Clock::now() >= nextSample) {
                samples.push_back(TakeSample(balls.size(), ticksOf));
                nextSample += kSpan;
            }
        });
    }
    samples.push_back(TakeSample(balls.size(), ticksOf));
    result.fWindowSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    view.m_bXor = TRUE;

    result.rates = RatesOf(startMarks, NextTicks(balls.size(), ticksOf, kTickWait));
    // Every pair is examined by the earlier ball's pass: ball i meets the
    // n - 1 - i balls behind it.
    const std::size_t n = balls.size();
    result.spans = SpansOf(samples, [n](std::size_t i) { return double(n - 1 - i); });
}

// DrawField and the reference frame in the same period, each mode in turn,
// while the balls move on. The mode switches every frame, so DrawField
// draws everything every time: the full frame. Which of the two goes first alternates too, so
// that neither always finds the caches as the other left them.
void CompareRendering(CCaromixView& view, CReferenceFrame& reference, const std::vector<CBallThread*>& balls,
                      int nRounds, double fMaxSeconds, FieldResult& result) {
    std::vector<double> draw[2];
    std::vector<double> plain[2];
    std::vector<double> discs[2];
    std::vector<double> white;
    std::vector<double> copy;
    const auto start = Clock::now();
    int nPeriod = 0;
    EveryPeriod(result.nPeriodMs, [&] {
        const bool bOutOfTime = nPeriod >= 2 && MillisecondsSince(start) > fMaxSeconds * 1000.0;
        if (nPeriod >= 2 * nRounds || bOutOfTime) return false;
        const int nMode = nPeriod % 2;  // 0: XOR, 1: copy
        const bool bReferenceFirst = (nPeriod / 2) % 2 == 0;
        const auto drawField = [&] {
            view.m_bXor = nMode == 0 ? TRUE : FALSE;
            const auto start = Clock::now();
            view.DrawField();
            draw[nMode].push_back(MillisecondsSince(start));
        };
        if (!bReferenceFirst) drawField();
        const ReferenceTimes times = reference.Render(DiscsOf(balls, result.nRadius), nMode == 0);
        plain[nMode].push_back(times.Total());
        discs[nMode].push_back(times.fDiscsMs);
        white.push_back(times.fWhiteMs);
        copy.push_back(times.fCopyMs);
        if (bReferenceFirst) drawField();
        ++nPeriod;
        return true;
    });
    view.m_bXor = TRUE;
    result.render.fReferenceXorMs = Median(plain[0]);
    result.render.fReferenceCopyMs = Median(plain[1]);
    result.render.fDrawXorMs = Median(draw[0]);
    result.render.fDrawCopyMs = Median(draw[1]);
    result.render.fReferenceWhiteMs = Median(white);
    result.render.fReferenceDiscsXorMs = Median(discs[0]);
    result.render.fReferenceDiscsCopyMs = Median(discs[1]);
    result.render.fReferenceWindowCopyMs = Median(copy);
}

// The collision pass's own cost per pair, against the tight loop's: spans
// with the collisions on and off in turn (as Edit > Free and the two
// switches set them), the same threads and frames otherwise, so that their
// difference is the pass and nothing else, and then the tight loop over the
// balls as they stand, so that all three share the machine's state of the
// moment. Which span goes first alternates, so that a drifting machine
// favours neither.
void CompareCollisions(CCaromixView& view, const std::vector<CBallThread*>& balls, int nRounds, double fSpanSeconds,
                       FieldResult& result) {
    const auto ticksOf = [&](std::size_t i) { return balls[i]->GetTicksMade(); };
    const std::size_t n = balls.size();
    const auto pairsPerTick = [n](std::size_t i) { return double(n - 1 - i); };
    const auto spanWith = [&](bool bCollide) {
        view.m_bBumping = bCollide ? TRUE : FALSE;
        view.m_bGlancing = bCollide ? TRUE : FALSE;
        std::vector<CpuSample> samples{TakeSample(n, ticksOf)};
        EveryPeriodFor(result.nPeriodMs, fSpanSeconds, [&] { view.DrawField(); });
        samples.push_back(TakeSample(n, ticksOf));
        return SpansOf(samples, pairsPerTick).front();
    };
    std::vector<BallKinematics> standing;
    standing.reserve(n);
    for (int round = 0; round < nRounds; ++round) {
        const bool bOnFirst = round % 2 == 0;
        const WorkSpan first = spanWith(bOnFirst);
        const WorkSpan second = spanWith(!bOnFirst);
        const WorkSpan& on = bOnFirst ? first : second;
        const WorkSpan& off = bOnFirst ? second : first;
        standing.clear();
        for (const CBallThread* pBall : balls) standing.push_back(pBall->GetKinematics());
        const double fLoopNs = PairLoopNsPerPair(standing, result.nRadius, 3, 0.02);
        if (on.fTicks <= 0.0 || off.fTicks <= 0.0 || on.fPairs <= 0.0 || fLoopNs <= 0.0) continue;
        const double fExtraPerTick = on.fCpuSeconds / on.fTicks - off.fCpuSeconds / off.fTicks;
        const double fNsPerPair = 1e9 * fExtraPerTick / (on.fPairs / on.fTicks);
        result.collisionNsPerPair.push_back(fNsPerPair);
        result.loopNsPerPair.push_back(fLoopNs);
        result.collisionRatios.push_back(fNsPerPair / fLoopNs);
    }
    view.m_bBumping = TRUE;
    view.m_bGlancing = TRUE;
}

// Removes every ball, by Reset for a small field (it pauses one period per
// ball) and by selecting all and Delete otherwise, then renders until every
// removed ball has been freed.
void ClearField(CCaromixView& view, int nResetLimit, FieldResult& result) {
    if (int(view.m_BallList.GetCount()) <= nResetLimit) {
        result.sTeardown = "reset";
        view.OnFileReset();
    } else {
        result.sTeardown = "delete";
        for (CBallThread* pBall : BallsOf(view)) pBall->m_bSelected = TRUE;
        view.OnFileDelete();
    }
    // As the render timer does: a frame, then whatever can be freed. The
    // frames also let the drawing give back what the full field needed.
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    EveryPeriod(result.nPeriodMs, [&] {
        view.DrawField();
        view.FreeRetiredBalls();
        return view.GetRetiredCount() != 0 && Clock::now() < deadline;
    });
    result.bAllFreed = view.GetRetiredCount() == 0;
}

}  // namespace

ClientSize QuarterCoverageSize(int nBalls, int nRadius) {
    const double fArea = 4.0 * nBalls * std::numbers::pi * nRadius * nRadius;
    const double fWidth = std::sqrt(fArea * 4.0 / 3.0);
    return {int(std::lround(fWidth)), int(std::lround(fWidth * 0.75))};
}

FieldResult RunField(const FieldConfig& config) {
    FieldResult result;
    // The view's own prefix: constructed, sized like its window, with a
    // surface as large as the client area (the display it reports).
    CCaromixView view;
    result.nRadius = view.m_nRadius;
    result.nPeriodMs = view.m_nPeriod;
    result.client = QuarterCoverageSize(config.nBalls, view.m_nRadius);
    view.SetDisplaySize({result.client.cx, result.client.cy});
    view.SetClientSize(result.client.cx, result.client.cy);
    view.OnInitialUpdate();
    view.DrawField();  // touches the surface and the window's pixels once
    CReferenceFrame reference(view.m_bmpMem.GetWidth(), result.client.cx, result.client.cy, result.nRadius);
    // The benchmark's own records get their room before the memory baseline,
    // so that they do not count as the field's.
    const std::size_t nFrames = std::size_t(config.fWindow * 1000.0 / view.m_nPeriod) + 64;
    for (std::vector<double>* pRecord : {&result.frameMsXor, &result.frameMsCopy}) {
        pRecord->reserve(nFrames);
    }
    std::vector<CBallThread*> balls;
    balls.reserve(std::size_t(config.nBalls));

    result.nThreadsBase = ThreadCount();
    result.nResidentBase = ResidentBytesInUse();
    StartBalls(view, config.nBalls, result.client);
    for (CBallThread* pBall : BallsOf(view)) balls.push_back(pBall);

    EveryPeriodFor(view.m_nPeriod, config.fWarmup, [&] { view.DrawField(); });
    MeasureWindow(view, balls, config.fWindow, result);
    result.nThreadsFull = ThreadCount();
    result.nResidentFull = ResidentBytesInUse();
    CompareRendering(view, reference, balls, config.nRenderRounds, config.fRenderSeconds, result);
    result.fFloorBesideBallsMs = BandwidthFloorMs(result.client.cx, result.client.cy, 15);
    CompareCollisions(view, balls, config.nCollisionRounds, config.fCollisionSpanSeconds, result);

    ClearField(view, config.nResetLimit, result);
    result.nThreadsAfter = ThreadCount();
    result.nResidentAfter = ResidentBytesInUse();
    return result;
}
