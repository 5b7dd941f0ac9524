// What the process holds and spends, read from /proc and the CPU clocks.
#pragma once

#include <cstdint>

// Resident memory, from /proc/self/statm, once the allocator has handed
// back to the system what it keeps of freed memory (malloc_trim), so that
// only memory in use counts.
std::int64_t ResidentBytesInUse();
// Threads of the process, counted in /proc/self/task.
int ThreadCount();
// CPU time of all threads of the process, those that have ended included.
double ProcessCpuSeconds();
// CPU time of the calling thread.
double ThreadCpuSeconds();
