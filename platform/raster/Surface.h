// A view of 32-bit pixels that a DC draws on: a bitmap's own or a buffer
// the caller owns. Stride counts pixels, not bytes.
#pragma once

#include <cstddef>
#include <cstdint>

struct Surface {
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

// The most pixels that a bitmap or a window's pixel buffer holds: 2^27,
// 512 MiB. The largest screens made (16K, 15360 x 8640, 133 million pixels)
// fit, as do four 8K screens side by side and the benchmark's largest field
// (11210 x 8407 at 12000 balls); a larger size is refused rather than tried,
// since no screen shows it and it would take the memory that everything
// else needs. The drawing code itself addresses rows with 64-bit strides.
constexpr std::int64_t kMaxSurfacePixels = std::int64_t(1) << 27;
