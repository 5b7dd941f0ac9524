#include "platform/raster/BandRunner.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <time.h>

namespace {
std::atomic<std::int64_t> g_nHelperCpuNs{0};

std::int64_t ThreadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Helper threads kept between runs: starting seven threads for every frame
// costs the kernel more than the frame's smaller bands take, and each new
// stack's mapping is felt by every other thread of the process.
class HelperPool {
public:
    HelperPool() = default;
    HelperPool(const HelperPool&) = delete;
    HelperPool& operator=(const HelperPool&) = delete;
    ~HelperPool() {
        {
            std::lock_guard lock(m_mutex);
            m_bStop = true;
        }
        m_cvStart.notify_all();
        for (std::thread& helper : m_helpers) helper.join();
    }

    // Runs work(worker) on this thread as worker 0 and on up to helpers
    // pool threads as workers 1, 2, ...; returns when all of them are done.
    // While another thread's run has the pool, this one works alone.
    void run(int helpers, const std::function<void(int)>& work) {
        std::unique_lock runLock(m_runMutex, std::try_to_lock);
        if (runLock.owns_lock()) helpers = grow(helpers);
        if (!runLock.owns_lock() || helpers <= 0) {
            work(0);
            return;
        }
        {
            std::lock_guard lock(m_mutex);
            m_pWork = &work;
            m_nWanted = helpers;
            m_nBusy = helpers;
            ++m_nRun;
        }
        m_cvStart.notify_all();
        work(0);
        std::unique_lock lock(m_mutex);
        m_cvDone.wait(lock, [&] { return m_nBusy == 0; });
        m_pWork = nullptr;
    }

private:
    // Starts helpers up to the count wanted; how many there are then.
    int grow(int wanted) {
        try {
            while (int(m_helpers.size()) < wanted) {
                const int index = int(m_helpers.size());
                m_helpers.emplace_back([this, index] { serve(index); });
            }
        } catch (const std::system_error&) {
            // The threads that did start take part.
        } catch (const std::bad_alloc&) {
            // As above.
        }
        return std::min(wanted, int(m_helpers.size()));
    }

    void serve(int index) {
        std::uint64_t nSeen = 0;
        std::int64_t nCpuCounted = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_cvStart.wait(lock, [&] { return m_bStop || (m_nRun != nSeen && index < m_nWanted); });
            if (m_bStop) return;
            nSeen = m_nRun;
            const std::function<void(int)>& work = *m_pWork;
            lock.unlock();
            work(index + 1);
            const std::int64_t nCpu = ThreadCpuNs();
            g_nHelperCpuNs.fetch_add(nCpu - nCpuCounted, std::memory_order_relaxed);
            nCpuCounted = nCpu;
            lock.lock();
            if (--m_nBusy == 0) m_cvDone.notify_one();
        }
    }

    std::mutex m_runMutex;  // one run at a time has the helpers
    std::mutex m_mutex;     // the run's description below
    std::condition_variable m_cvStart;
    std::condition_variable m_cvDone;
    std::vector<std::thread> m_helpers;  // grown by the thread holding m_runMutex
    const std::function<void(int)>* m_pWork = nullptr;
    std::uint64_t m_nRun = 0;
    int m_nWanted = 0;
    int m_nBusy = 0;
    bool m_bStop = false;
};

HelperPool& Helpers() {
    static HelperPool s_pool;
    return s_pool;
}
}  // namespace

void forEachBand(int height, int bandRows, int threads, const std::function<void(int, int, int)>& band) {
    if (height <= 0 || bandRows <= 0) return;
    const int bands = (height + bandRows - 1) / bandRows;
    std::atomic<int> next{0};
    const std::function<void(int)> work = [&](int worker) {
        for (int i = next.fetch_add(1, std::memory_order_relaxed); i < bands;
             i = next.fetch_add(1, std::memory_order_relaxed)) {
            band(worker, i * bandRows, std::min(height, (i + 1) * bandRows));
        }
    };
    Helpers().run(std::min(threads, bands) - 1, work);
}

double BandHelperCpuSeconds() { return double(g_nHelperCpuNs.load(std::memory_order_relaxed)) * 1e-9; }
