// Rectangle fills and copies between surfaces, clipped to both surfaces.
#pragma once

#include <cstdint>

#include "platform/raster/Surface.h"

// Sets the part of the w x h rectangle at (x, y) that lies on the surface.
void fillRect(const Surface& dest, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, std::uint32_t pixel);

// Copies the w x h rectangle at (xSrc, ySrc) of src to (x, y) of dest, only
// where both the source and the destination pixel exist. The two may be
// the same surface, overlapping.
void copyRect(const Surface& dest, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, const Surface& src,
              std::int64_t xSrc, std::int64_t ySrc);
