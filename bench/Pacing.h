// The period-paced loop of a GUI-like thread.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

// Calls frame() once per period, on a fixed schedule, while it returns
// true; a frame that overruns moves the schedule on rather than letting
// frames bunch up.
template <class Frame>
void EveryPeriod(int nPeriodMs, Frame frame) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(nPeriodMs);
    for (auto next = Clock::now();; next = std::max(next + period, Clock::now())) {
        std::this_thread::sleep_until(next);
        if (!frame()) return;
    }
}

// Calls frame() every period for fSeconds.
template <class Frame>
void EveryPeriodFor(int nPeriodMs, double fSeconds, Frame frame) {
    using Clock = std::chrono::steady_clock;
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(fSeconds));
    EveryPeriod(nPeriodMs, [&] {
        if (Clock::now() >= end) return false;
        frame();
        return true;
    });
}
