// The C runtime's generator and clock, with one generator state per thread,
// as the original runtime library has it. In namespace crt so that they do
// not clash with the C library's process-wide rand.
#pragma once

#include <cstdint>

namespace crt {

using __time64_t = std::int64_t;

constexpr int kRandMax = 0x7FFF;  // the largest value of rand()

// Seeds the calling thread's generator.
void srand(unsigned int seed);
// The calling thread's next value, 0 to kRandMax. A thread that never
// called srand starts from seed 1.
int rand();

// Seconds since 1970-01-01 UTC; also stored through timer when not null.
__time64_t _time64(__time64_t* timer);

}  // namespace crt
