#include "platform/raster/BandRunner.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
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
}  // namespace

void forEachBand(int height, int bandRows, int threads, const std::function<void(int, int, int)>& band) {
    if (height <= 0 || bandRows <= 0) return;
    const int bands = (height + bandRows - 1) / bandRows;
    std::atomic<int> next{0};
    const auto work = [&](int worker) {
        for (int i = next.fetch_add(1, std::memory_order_relaxed); i < bands;
             i = next.fetch_add(1, std::memory_order_relaxed)) {
            band(worker, i * bandRows, std::min(height, (i + 1) * bandRows));
        }
    };
    std::vector<std::thread> helpers;
    const int wanted = std::min(threads, bands) - 1;
    try {
        helpers.reserve(std::size_t(std::max(wanted, 0)));
        for (int i = 0; i < wanted; ++i) {
            helpers.emplace_back([&work, worker = i + 1] {
                work(worker);
                g_nHelperCpuNs.fetch_add(ThreadCpuNs(), std::memory_order_relaxed);
            });
        }
    } catch (const std::system_error&) {
        // The threads that did start, and this one, take every band.
    } catch (const std::bad_alloc&) {
        // As above.
    }
    work(0);
    for (std::thread& helper : helpers) helper.join();
}

double BandHelperCpuSeconds() { return double(g_nHelperCpuNs.load(std::memory_order_relaxed)) * 1e-9; }
