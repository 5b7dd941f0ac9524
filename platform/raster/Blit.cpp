#include "platform/raster/Blit.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/raster/Box.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Cuts the w x h rectangle at (x, y) of dest down to the pixels that lie
// on dest and whose source, from (xSrc, ySrc) of src on, lies on src.
// False when none is left.
bool clipToBoth(const Surface& dest, std::int64_t& x, std::int64_t& y, std::int64_t& w, std::int64_t& h,
                const Surface& src, std::int64_t& xSrc, std::int64_t& ySrc) {
    const Box to =
        Box::ofSize(x, y, w, h).intersected(Box::of(dest)).intersected(Box::of(src).translated(x - xSrc, y - ySrc));
    if (to.isEmpty()) return false;
    xSrc += to.left - x;
    ySrc += to.top - y;
    x = to.left;
    y = to.top;
    w = to.width();
    h = to.height();
    return true;
}

}  // namespace

void fillRect(const Surface& dest, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
              std::uint32_t pixel) {
    const Box on = Box::ofSize(x, y, w, h).intersected(Box::of(dest));
    if (on.isEmpty()) return;
    // A pixel of four equal bytes, such as white, goes through memset, which
    // the C library does with string instructions that write whole cache
    // lines without reading them first: on a surface that is not in the
    // cache that halves the time of the fill.
    const bool bEqualBytes = pixel == 0x01010101u * (pixel & 0xFFu);
    for (std::int64_t row = on.top; row < on.bottom; ++row) {
        std::uint32_t* start = dest.bits + row * dest.stride + on.left;
        if (bEqualBytes) {
            std::memset(start, int(pixel & 0xFFu), std::size_t(on.width()) * sizeof(std::uint32_t));
        } else {
            std::fill_n(start, on.width(), pixel);
        }
    }
}

void copyRect(const Surface& dest, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, const Surface& src,
              std::int64_t xSrc, std::int64_t ySrc) {
    if (!clipToBoth(dest, x, y, w, h, src, xSrc, ySrc)) return;
    std::uint32_t* to = dest.bits + y * dest.stride + x;
    const std::uint32_t* from = src.bits + ySrc * src.stride + xSrc;
    const auto bytes = std::size_t(w) * sizeof(std::uint32_t);
    // Copying downwards within one buffer must start at the bottom row so
    // no source row is overwritten before it is read; memmove covers
    // overlap within a row.
    if (std::greater<>{}(to, from)) {
        for (std::int64_t row = h - 1; row >= 0; --row) {
            std::memmove(to + row * dest.stride, from + row * src.stride, bytes);
        }
    } else {
        for (std::int64_t row = 0; row < h; ++row) {
            std::memmove(to + row * dest.stride, from + row * src.stride, bytes);
        }
    }
}

namespace {
// One row, distinct from the source: plain stores up to the first 16-byte
// boundary of the destination, then whole 16-byte streaming stores.
void streamRow(std::uint32_t* to, const std::uint32_t* from, std::int64_t n) {
#if defined(__SSE2__)
    std::int64_t i = 0;
    for (; i < n && (reinterpret_cast<std::uintptr_t>(to + i) & 15u) != 0; ++i) to[i] = from[i];
    for (; i + 4 <= n; i += 4) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
    }
    for (; i < n; ++i) to[i] = from[i];
#else
    std::memcpy(to, from, std::size_t(n) * sizeof(std::uint32_t));
#endif
}
}  // namespace

void streamRect(const Surface& dest, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, const Surface& src,
                std::int64_t xSrc, std::int64_t ySrc) {
    if (!clipToBoth(dest, x, y, w, h, src, xSrc, ySrc)) return;
    for (std::int64_t row = 0; row < h; ++row) {
        streamRow(dest.bits + (y + row) * dest.stride + x, src.bits + (ySrc + row) * src.stride + xSrc, w);
    }
#if defined(__SSE2__)
    // Streaming stores are ordered by nothing else: fence them before
    // whatever tells another thread that the pixels are there.
    _mm_sfence();
#endif
}

bool exceedsCache(std::int64_t bytes) {
    // The last-level cache of one core complex, desktop or server; what the
    // system reports inside a virtual machine is often the whole host's.
    constexpr std::int64_t kCacheBytes = std::int64_t(32) << 20;
    return bytes > kCacheBytes;
}
