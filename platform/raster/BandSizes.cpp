#include "platform/raster/BandSizes.h"

#include <algorithm>
#include <thread>

namespace {
// A band of about this many bytes stays in a core's cache while every
// operation on it is done and it is copied out.
constexpr std::int64_t kBandBytes = 256 * 1024;
// Each thread beyond the first pays for itself from about this many pixels.
constexpr std::int64_t kPixelsPerThread = 1 << 20;
}  // namespace

int bandRowsFor(int surfaceWidth) {
    const std::int64_t rowBytes = std::max<std::int64_t>(surfaceWidth, 1) * std::int64_t(sizeof(std::uint32_t));
    return int(std::clamp<std::int64_t>(kBandBytes / rowBytes, 8, 1024) & ~std::int64_t(7));
}

// Up to a thread for each of three cores in four. On a quiet machine the
// memory sets the pace well before that, but beside thousands of busy ball
// threads a drawing thread gets only its fair share of a core, so more of
// them finish sooner; the quarter left over keeps the balls ticking.
int threadsFor(std::int64_t pixels) {
    static const int s_nThreads = int(std::max(1u, std::thread::hardware_concurrency() * 3 / 4));
    return int(std::clamp<std::int64_t>(pixels / kPixelsPerThread, 1, s_nThreads));
}
