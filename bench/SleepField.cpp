/*
 * Measures how often threads that only sleep get to tick, and what CPU time a tick costs them.
 * After a warm-up, the calling thread takes a first set of tick marks, runs the window while
 * sampling about once a second, and takes a second set. It then ends and joins the sleepers and
 * computes the result from the stored marks and samples.
 */
#include "bench/SleepField.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "bench/Pacing.h"
#include "bench/WorkSpans.h"
#include "platform/core/Event.h"
#include "platform/core/Messages.h"
#include "platform/core/WinThread.h"

namespace {

class CSleeperThread : public CWinThread {
public:
    // The caller owns the object through a unique_ptr and reads its count, so the thread must not
    // delete it on ending.
    CSleeperThread(CEvent& evStop, int nPeriodMs) : m_evStop(evStop), m_nPeriodMs(nPeriodMs) { m_bAutoDelete = FALSE; }

    BOOL InitInstance() override { return TRUE; }
    // The thread spends its working life in this one call, which handles no messages. Returning
    // FALSE ends idle processing, so the message loop can go on to WM_QUIT.
    BOOL OnIdle(LONG /*lCount*/) override {
        do {
            Sleep(DWORD(m_nPeriodMs));
            // Only this thread writes the count, so a load and a store do without an atomic
            // increment. Relaxed order is enough, as the count announces no other data.
            m_nTicks.store(m_nTicks.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        } while (WaitForSingleObject(m_evStop, 0) == WAIT_TIMEOUT);
        return FALSE;
    }

    std::uint32_t Ticks() const { return m_nTicks.load(std::memory_order_relaxed); }

private:
    CEvent& m_evStop;
    const int m_nPeriodMs;
    std::atomic<std::uint32_t> m_nTicks{0};
};

constexpr auto kSpan = std::chrono::seconds(1);

}  // namespace

SleepFieldResult RunSleepField(int nThreads, int nPeriodMs, double fWarmup, double fWindow,
                               const std::function<void()>& frame) {
    // Manual reset: once set, the event stays set for all sleepers, where an automatic one would
    // release a single thread. Declared before threads, it outlives the sleepers that refer to it.
    CEvent evStop(FALSE, TRUE);
    std::vector<std::unique_ptr<CSleeperThread>> threads;
    for (int i = 0; i < nThreads; ++i) {
        auto pThread = std::make_unique<CSleeperThread>(evStop, nPeriodMs);
        // Suspended until its priority is set, so no tick runs at the normal one. If a thread
        // cannot be created, the run goes on with those started, which is why later steps use
        // threads.size().
        if (!pThread->CreateThread(CREATE_SUSPENDED)) break;
        pThread->SetThreadPriority(THREAD_PRIORITY_BELOW_NORMAL);  // as the balls run
        ResumeThread(pThread->m_hThread);
        threads.push_back(std::move(pThread));
    }
    EveryPeriodFor(nPeriodMs, fWarmup, frame);

    const auto ticksOf = [&](std::size_t i) { return threads[i]->Ticks(); };
    const auto wait = std::chrono::milliseconds(8 * nPeriodMs);
    const std::vector<TickMark> startMarks = NextTicks(threads.size(), ticksOf, wait);
    std::vector<CpuSample> samples{TakeSample(threads.size(), ticksOf)};
    auto nextSample = samples.back().at + kSpan;
    EveryPeriodFor(nPeriodMs, fWindow, [&] {
        frame();
        if (std::chrono::steady_clock::now() < nextSample) return;
        samples.push_back(TakeSample(threads.size(), ticksOf));
        // Counts on from the planned time, not from now, so a late sample does not delay the
        // following ones.
        nextSample += kSpan;
    });
    samples.push_back(TakeSample(threads.size(), ticksOf));
    const std::vector<TickMark> endMarks = NextTicks(threads.size(), ticksOf, wait);

    evStop.SetEvent();
    // Both signals are needed before the join: the event ends the loop in OnIdle, and WM_QUIT ends
    // the message loop around it.
    for (const auto& pThread : threads) pThread->PostThreadMessage(WM_QUIT, 0, 0);
    threads.clear();  // each destructor joins its thread

    SleepFieldResult result;
    result.rates = RatesOf(startMarks, endMarks);
    result.fCpuNsPerTick =
        1e9 * LeastCostPerUnit(
                  SpansOf(samples, [](std::size_t) { return 0.0; }), kMinSpanSeconds,
                  [](const WorkSpan& span) { return span.fTicks; }, [](const WorkSpan&) { return 0.0; });
    return result;
}
