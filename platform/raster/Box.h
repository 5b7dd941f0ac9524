// The engine's rectangle, [left, right) x [top, bottom) in 64-bit
// coordinates: a DC hands down int positions and extents whose sums and
// areas overflow a LONG, and the engine clips them against surfaces and
// clip rectangles with these few operations only.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/WinDef.h"
#include "platform/raster/Surface.h"

struct Box {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    static constexpr Box ofSize(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
        return Box{x, y, x + width, y + height};
    }
    static constexpr Box of(const RECT& rc) { return Box{rc.left, rc.top, rc.right, rc.bottom}; }
    // Every pixel of the surface.
    static constexpr Box of(const Surface& surface) { return Box{0, 0, surface.width, surface.height}; }

    constexpr std::int64_t width() const { return right - left; }
    constexpr std::int64_t height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    // Exact while width times height fits in 63 bits, as for any box on a
    // surface.
    constexpr std::int64_t area() const { return isEmpty() ? 0 : width() * height(); }

    // Empty, with whatever coordinates, when the two have no pixel in common.
    constexpr Box intersected(const Box& other) const {
        return Box{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                   std::min(bottom, other.bottom)};
    }
    constexpr bool intersects(const Box& other) const { return !intersected(other).isEmpty(); }
    // Every pixel of other, if it has any, is one of this box's.
    constexpr bool contains(const Box& other) const {
        return other.isEmpty() ||
               (left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom);
    }
    constexpr Box translated(std::int64_t dx, std::int64_t dy) const {
        return Box{left + dx, top + dy, right + dx, bottom + dy};
    }

    // For a box whose coordinates fit a LONG, as one on a surface does.
    constexpr RECT toRect() const { return RECT{LONG(left), LONG(top), LONG(right), LONG(bottom)}; }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};
