/*
 * Each function opens, reads and closes its own source and keeps nothing between calls, so two
 * readings can be subtracted to get the change. Memory and threads come from /proc, and both CPU
 * figures share one conversion to seconds.
 */
#include "bench/ProcStats.h"

#include <dirent.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {
double CpuSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}
}  // namespace

std::int64_t ResidentBytesInUse() {
    malloc_trim(0);
    long long nSize = 0;
    long long nResident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return -1;
    const int nRead = std::fscanf(f, "%lld %lld", &nSize, &nResident);
    std::fclose(f);
    // statm counts in pages, hence the factor. Fewer than two numbers read gives -1, as a failed
    // open does.
    return nRead == 2 ? std::int64_t(nResident) * sysconf(_SC_PAGESIZE) : -1;
}

int ThreadCount() {
    DIR* dir = opendir("/proc/self/task");
    if (dir == nullptr) return -1;
    int nThreads = 0;
    while (const dirent* entry = readdir(dir)) {
        // Skips "." and "..", leaving one directory per thread.
        if (entry->d_name[0] != '.') ++nThreads;
    }
    closedir(dir);
    return nThreads;
}

double ProcessCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
