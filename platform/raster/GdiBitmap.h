// What an HBITMAP points to: a block of surface pixels, rows packed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/GdiObjectHandle.h"
#include "platform/raster/Surface.h"

struct GdiBitmap final : GdiObject {
    // Larger bitmaps are refused rather than attempted (1 GiB of pixels).
    static constexpr long long kMaxPixels = 1LL << 28;

    // A black bitmap, or nullptr when the size is not positive, too large,
    // or the memory cannot be had.
    static GdiBitmap* create(int width, int height) noexcept;

    Surface surface();

    int width;
    int height;
    std::vector<std::uint32_t> pixels;

private:
    GdiBitmap(int w, int h);
};

using HBITMAP = GdiBitmap*;
