// Instrumentation point for the benchmark: how long Draw, on the GUI thread,
// waited for a ball's lock that a ball thread was holding. Draw looks at the
// probe only after a failed try_lock, so the common, uncontended path costs
// nothing extra, and with no probe set a contended one costs only that look.
#pragma once

#include <atomic>
#include <chrono>

using DrawLockWaitProbe = void (*)(std::chrono::steady_clock::duration wait);

// Set by the benchmark around the frames that it measures; null otherwise.
// The probe runs on the GUI thread, inside Draw.
inline std::atomic<DrawLockWaitProbe> g_pfnDrawLockWait{nullptr};
