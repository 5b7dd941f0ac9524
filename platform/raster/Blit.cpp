#include "platform/raster/Blit.h"

#include <algorithm>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Moves the start of a run of n forward until both ends are on their
// surfaces, then shortens it to fit both. False when nothing is left.
bool clipAxis(std::int64_t& dest, std::int64_t& src, std::int64_t& n, std::int64_t destLimit, std::int64_t srcLimit) {
    const std::int64_t skip = std::max({std::int64_t(0), -dest, -src});
    dest += skip;
    src += skip;
    n = std::min({n - skip, destLimit - dest, srcLimit - src});
    return n > 0;
}

}  // namespace

void fillRect(const Surface& dest, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
              std::uint32_t pixel) {
    std::int64_t sameX = x;
    std::int64_t sameY = y;
    if (!clipAxis(x, sameX, w, dest.width, dest.width)) return;
    if (!clipAxis(y, sameY, h, dest.height, dest.height)) return;
    // A pixel of four equal bytes, such as white, goes through memset, which
    // the C library does with string instructions that write whole cache
    // lines without reading them first: on a surface that is not in the
    // cache that halves the time of the fill.
    const bool bEqualBytes = pixel == 0x01010101u * (pixel & 0xFFu);
    for (std::int64_t row = y; row < y + h; ++row) {
        std::uint32_t* start = dest.bits + row * dest.stride + x;
        if (bEqualBytes) {
            std::memset(start, int(pixel & 0xFFu), std::size_t(w) * sizeof(std::uint32_t));
        } else {
            std::fill_n(start, w, pixel);
        }
    }
}

void copyRect(const Surface& dest, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, const Surface& src,
              std::int64_t xSrc, std::int64_t ySrc) {
    if (!clipAxis(x, xSrc, w, dest.width, src.width)) return;
    if (!clipAxis(y, ySrc, h, dest.height, src.height)) return;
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
    if (!clipAxis(x, xSrc, w, dest.width, src.width)) return;
    if (!clipAxis(y, ySrc, h, dest.height, src.height)) return;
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
