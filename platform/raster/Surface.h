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
