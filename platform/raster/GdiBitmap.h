// What an HBITMAP points to: a block of surface pixels, rows packed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/GdiObjectHandle.h"
#include "platform/raster/Surface.h"

struct GdiBitmap final : GdiObject {
    // A black bitmap, or nullptr when the size is not positive, more than
    // kMaxSurfacePixels, or the memory cannot be had.
    static GdiBitmap* create(int width, int height) noexcept;

    Surface surface();

    int width;
    int height;
    std::vector<std::uint32_t> pixels;

private:
    GdiBitmap(int w, int h);
};

using HBITMAP = GdiBitmap*;
