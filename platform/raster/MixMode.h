// The one per-pixel seam: how a source colour combines with the destination
// under a mix mode. The mode is a template argument, so every loop that uses
// it compiles to straight-line code per mode; withMixMode() picks the
// instance once per primitive.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/raster/GdiDefs.h"
#include "platform/raster/PixelFormat.h"

template <int Mode>
constexpr std::uint32_t mixPixel(std::uint32_t pen, std::uint32_t dest) {
    static_assert(Mode >= R2_BLACK && Mode <= R2_WHITE);
    // Bit (2 * pen + dest) of the truth table gives the result bit.
    constexpr unsigned table = unsigned(Mode - 1);
    std::uint32_t result = 0;
    if constexpr ((table & 8u) != 0) result |= pen & dest;
    if constexpr ((table & 4u) != 0) result |= pen & ~dest;
    if constexpr ((table & 2u) != 0) result |= ~pen & dest;
    if constexpr ((table & 1u) != 0) result |= ~pen & ~dest;
    // Only the colour bits mix; the top byte stays opaque.
    return result | kOpaqueAlpha;
}

constexpr bool isMixMode(int mode) { return mode >= R2_BLACK && mode <= R2_WHITE; }

namespace mix_detail {
template <class F, int... Index>
bool dispatch(int mode, F& f, std::integer_sequence<int, Index...>) {
    return ((mode == Index + R2_BLACK ? (f(std::integral_constant<int, Index + R2_BLACK>{}), true) : false) || ...);
}
}  // namespace mix_detail

// Calls f(std::integral_constant<int, mode>{}); false for an unknown mode.
template <class F>
bool withMixMode(int mode, F&& f) {
    return mix_detail::dispatch(mode, f, std::make_integer_sequence<int, R2_WHITE>{});
}
