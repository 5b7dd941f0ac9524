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

// copyRect for a large copy between distinct, non-overlapping surfaces
// whose destination is not read again while it could still be cached: the
// stores go past the cache, so the destination is neither read first nor
// left to push the source out. Its pixels are visible to other threads
// once they synchronise with this one.
void streamRect(const Surface& dest, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, const Surface& src,
                std::int64_t xSrc, std::int64_t ySrc);

// More bytes than the machine's last-level cache holds: a picture this large
// is gone from the cache by the time it is read again, so it is worth
// streaming.
bool exceedsCache(std::int64_t bytes);
