#include "platform/core/Runtime.h"

#include <ctime>

namespace crt {
namespace {
// The classic linear congruential generator; the state is 32 bits wide and
// a value is bits 16 to 30 of it.
thread_local std::uint32_t t_randState = 1;
}  // namespace

void srand(unsigned int seed) { t_randState = seed; }

int rand() {
    t_randState = t_randState * 214013u + 2531011u;
    return int((t_randState >> 16) & 0x7FFFu);
}

__time64_t _time64(__time64_t* timer) {
    const __time64_t now = static_cast<__time64_t>(std::time(nullptr));
    if (timer != nullptr) *timer = now;
    return now;
}

}  // namespace crt
