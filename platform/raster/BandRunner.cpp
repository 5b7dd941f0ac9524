#include "platform/raster/BandRunner.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

#include <time.h>

#include "platform/Mutex.h"

namespace {
std::atomic<std::int64_t> g_nHelperCpuNs{0};

std::int64_t ThreadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Helper threads kept between runs: starting them for every frame costs
// the kernel more than a frame's bands take, and unmapping each one's stack
// interrupts every core that runs a thread of the process.
class HelperPool {
public:
    HelperPool() = default;
    HelperPool(const HelperPool&) = delete;
    HelperPool& operator=(const HelperPool&) = delete;
    ~HelperPool() {
        CMutexLock runLock(m_runMutex);
        {
            CMutexLock lock(m_mutex);
            m_bStop = true;
        }
        m_cvStart.notify_all();
        for (std::thread& helper : m_helpers) helper.join();
    }

    // Runs work(worker) on this thread as worker 0 and on up to helpers
    // pool threads as workers 1, 2, ...; returns when all of them are done.
    // While another thread's run has the pool, this one works alone.
    void run(int helpers, const std::function<void(int)>& work) EXCLUDES(m_runMutex, m_mutex) {
        if (!m_runMutex.try_lock()) {
            work(0);
            return;
        }
        CMutexLock runLock(m_runMutex, std::adopt_lock);
        helpers = grow(helpers);
        if (helpers <= 0) {
            work(0);
            return;
        }
        {
            CMutexLock lock(m_mutex);
            m_pWork = &work;
            m_nWanted = helpers;
            m_nBusy = helpers;
            ++m_nRun;
        }
        m_cvStart.notify_all();
        work(0);
        CMutexLock lock(m_mutex);
        while (m_nBusy != 0) m_cvDone.wait(m_mutex);
        m_pWork = nullptr;
    }

private:
    // Starts helpers up to the count wanted; how many there are then.
    int grow(int wanted) REQUIRES(m_runMutex) {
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

    void serve(int index) EXCLUDES(m_mutex) {
        std::uint64_t nSeen = 0;
        std::int64_t nCpuCounted = 0;
        while (const std::function<void(int)>* pWork = awaitRun(index, nSeen)) {
            (*pWork)(index + 1);
            const std::int64_t nCpu = ThreadCpuNs();
            g_nHelperCpuNs.fetch_add(nCpu - nCpuCounted, std::memory_order_relaxed);
            nCpuCounted = nCpu;
            CMutexLock lock(m_mutex);
            if (--m_nBusy == 0) m_cvDone.notify_one();
        }
    }

    // Waits for a run after the one seen last that wants helper index;
    // null once the pool stops.
    const std::function<void(int)>* awaitRun(int index, std::uint64_t& nSeen) EXCLUDES(m_mutex) {
        CMutexLock lock(m_mutex);
        while (!m_bStop && (m_nRun == nSeen || index >= m_nWanted)) m_cvStart.wait(m_mutex);
        if (m_bStop) return nullptr;
        nSeen = m_nRun;
        return m_pWork;
    }

    CMutex m_runMutex;  // one run at a time has the helpers
    std::vector<std::thread> m_helpers GUARDED_BY(m_runMutex);
    CMutex m_mutex;  // the current run, which the helpers wait for
    std::condition_variable_any m_cvStart;
    std::condition_variable_any m_cvDone;
    const std::function<void(int)>* m_pWork GUARDED_BY(m_mutex) = nullptr;
    std::uint64_t m_nRun GUARDED_BY(m_mutex) = 0;
    int m_nWanted GUARDED_BY(m_mutex) = 0;
    int m_nBusy GUARDED_BY(m_mutex) = 0;
    bool m_bStop GUARDED_BY(m_mutex) = false;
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

double bandHelperCpuSeconds() { return double(g_nHelperCpuNs.load(std::memory_order_relaxed)) * 1e-9; }
