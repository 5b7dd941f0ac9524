/*
 * Reads system limits and hardware facts from /proc and system calls, for a one-line description
 * and for a check made before a large run. The check returns the first limit that is too low, in
 * the order user threads, system threads, memory. A limit that cannot be read does not block the
 * run.
 */
#include "bench/Machine.h"

#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "bench/ProcStats.h"

namespace {

// The value of "key: value" in a /proc file, or empty.
std::string ProcField(const char* pszPath, const std::string& key) {
    std::ifstream in(pszPath);
    for (std::string line; std::getline(in, line);) {
        // Matches the start of the line, and the first hit with a colon wins, so a key repeated
        // for each core yields the first core's value. "MemTotal:   16384 kB" gives "16384 kB".
        if (line.rfind(key, 0) != 0) continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::size_t start = line.find_first_not_of(" \t", colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

long long ReadNumber(const char* pszPath) {
    std::ifstream in(pszPath);
    // Stays -1 if the file cannot be opened, which CapacityProblem takes as no known limit.
    long long n = -1;
    in >> n;
    return n;
}

// Resident memory that a ball costs at most, stack pages and objects: a
// generous bound for the capacity check only.
constexpr std::int64_t kBytesPerBall = 128 * 1024;
// Threads that the rest of the process and the user's other work may need.
constexpr long long kThreadMargin = 512;

int OnlineCores() { return int(sysconf(_SC_NPROCESSORS_ONLN)); }

}  // namespace

std::string MachineDescription() {
    utsname name{};
    uname(&name);
    std::ostringstream out;
    const std::string memory = ProcField("/proc/meminfo", "MemTotal");
    // stoll stops at the blank before the unit, but throws on an empty string, hence the "0". The
    // figure is in KiB: 16777216 gives 16.0.
    const double fGiB = double(std::stoll(memory.empty() ? "0" : memory)) / (1024.0 * 1024.0);
    out.precision(1);
    out << ProcField("/proc/cpuinfo", "model name") << ", " << OnlineCores() << " cores online, " << std::fixed << fGiB
        << " GiB memory, Linux " << name.release << ", GCC " << __VERSION__;
    return out.str();
}

std::string CapacityProblem(int nBalls, std::int64_t nSurfaceBytes) {
    rlimit limit{};
    getrlimit(RLIMIT_NPROC, &limit);
    // Infinity is tested before the cast, which would turn it into a negative number. The
    // process's present threads count as well: 2000 balls beside 10 threads need a limit of 2522.
    if (limit.rlim_cur != RLIM_INFINITY && (long long)(limit.rlim_cur) < nBalls + ThreadCount() + kThreadMargin) {
        return "ulimit -u is " + std::to_string(limit.rlim_cur);
    }
    const long long nThreadsMax = ReadNumber("/proc/sys/kernel/threads-max");
    if (nThreadsMax >= 0 && nThreadsMax < nBalls + kThreadMargin) {
        return "kernel.threads-max is " + std::to_string(nThreadsMax);
    }
    const std::string available = ProcField("/proc/meminfo", "MemAvailable");
    const std::int64_t nAvailable = std::int64_t(std::stoll(available.empty() ? "0" : available)) * 1024;
    const std::int64_t nNeeded = nSurfaceBytes + nBalls * kBytesPerBall;
    // Leaves a fifth of the available memory unused. For 1000 balls and 8 MiB of pixels the need
    // is 133 MiB, so about 167 MiB must be available.
    if (nAvailable > 0 && nNeeded > nAvailable * 8 / 10) {
        return "needs about " + std::to_string(nNeeded >> 20) + " MiB of " + std::to_string(nAvailable >> 20) +
               " MiB available";
    }
    return {};
}
