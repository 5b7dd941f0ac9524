#include "platform/core/DelayPoint.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Set while a latch waits for its thread, so that points need not take the
// mutex otherwise.
std::atomic<bool> g_bLatchArmed{false};

std::atomic<bool> g_bDelays{false};
std::atomic<std::uint64_t> g_nSeed{0};
std::atomic<std::uint32_t> g_nGeneration{0};  // counts EnableDelayPoints calls
std::atomic<std::uint64_t> g_nArrivals{0};    // threads that drew a stream since the last seed

struct DelayStream {
    std::uint32_t nGeneration = 0;
    std::uint64_t nState = 0;
};
thread_local DelayStream t_stream;

// SplitMix64: a cheap generator whose streams from nearby states are
// unrelated.
std::uint64_t Next(std::uint64_t& nState) {
    std::uint64_t z = (nState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void RandomDelay() {
    if (!g_bDelays.load(std::memory_order_acquire)) return;
    const std::uint32_t nGeneration = g_nGeneration.load(std::memory_order_acquire);
    if (t_stream.nGeneration != nGeneration) {
        const std::uint64_t nArrival = g_nArrivals.fetch_add(1);
        std::uint64_t nMix = g_nSeed.load(std::memory_order_acquire) ^ (nArrival * 0xD1B54A32D192ED03ull);
        t_stream = {nGeneration, Next(nMix)};
    }
    const std::uint64_t r = Next(t_stream.nState);
    // One point in eight is delayed: most by a yield, one in four of those
    // by a sleep, which lets other threads run whole ticks meanwhile.
    if (r % 8 != 0) return;
    if ((r >> 3) % 4 != 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds((r >> 5) % 200));
}

}  // namespace

void DelayPoint(const char* pszName) {
    if (g_bLatchArmed.load(std::memory_order_acquire)) {
        CMutexLock lock(CDelayLatch::s_mutex);
        CDelayLatch* pLatch = CDelayLatch::s_pArmed;
        if (pLatch != nullptr && !pLatch->m_bParked && std::strcmp(pLatch->m_pszPoint, pszName) == 0) {
            pLatch->m_bParked = true;
            g_bLatchArmed.store(false, std::memory_order_release);
            CDelayLatch::s_cv.notify_all();
            while (!pLatch->m_bReleased) CDelayLatch::s_cv.wait(CDelayLatch::s_mutex);
            pLatch->m_bLeft = true;
            CDelayLatch::s_cv.notify_all();
        }
    }
    RandomDelay();
}

void EnableDelayPoints(std::uint64_t nSeed) {
    g_nArrivals.store(0);
    g_nSeed.store(nSeed, std::memory_order_release);
    g_nGeneration.fetch_add(1, std::memory_order_acq_rel);
    g_bDelays.store(true, std::memory_order_release);
}

void DisableDelayPoints() { g_bDelays.store(false, std::memory_order_release); }

CMutex CDelayLatch::s_mutex;
std::condition_variable_any CDelayLatch::s_cv;
CDelayLatch* CDelayLatch::s_pArmed = nullptr;

CDelayLatch::CDelayLatch(const char* pszPoint) : m_pszPoint(pszPoint) {
    CMutexLock lock(s_mutex);
    s_pArmed = this;
    g_bLatchArmed.store(true, std::memory_order_release);
}

CDelayLatch::~CDelayLatch() {
    CMutexLock lock(s_mutex);
    m_bReleased = true;
    s_cv.notify_all();
    // The parked thread reads this latch until it has left the point.
    while (m_bParked && !m_bLeft) s_cv.wait(s_mutex);
    s_pArmed = nullptr;
    g_bLatchArmed.store(false, std::memory_order_release);
}

void CDelayLatch::WaitUntilParked() {
    CMutexLock lock(s_mutex);
    while (!m_bParked) s_cv.wait(s_mutex);
}

void CDelayLatch::Release() {
    CMutexLock lock(s_mutex);
    m_bReleased = true;
    s_cv.notify_all();
}
