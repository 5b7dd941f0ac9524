// What an HBRUSH points to: the brush as created, plus its colour already in
// surface pixel format and, for hatches, the 8x8 pattern ready to draw.
#pragma once

#include <array>
#include <cstdint>

#include "platform/raster/GdiDefs.h"
#include "platform/raster/GdiObjectHandle.h"

struct GdiBrush final : GdiObject {
    explicit GdiBrush(COLORREF colour);
    // style must satisfy isHatchStyle().
    GdiBrush(int style, COLORREF colour);

    static bool isHatchStyle(int style);

    // Whether pattern cell (x, y), both 0..7, lies on a line of the style.
    // The pattern is anchored at the surface origin: pixel (x, y) uses cell
    // (x & 7, y & 7), so hatches of neighbouring shapes line up.
    //   HS_HORIZONTAL  y == 7            HS_VERTICAL   x == 7
    //   HS_FDIAGONAL   x == y  ("\")     HS_BDIAGONAL  x == 7 - y  ("/")
    //   HS_CROSS       horizontal or vertical
    //   HS_DIAGCROSS   either diagonal
    static bool hatchLine(int style, int x, int y);

    bool isHatched() const;

    LOGBRUSH log;
    std::uint32_t pixel;
    // pattern[y] has bit x set where cell (x, y) lies on a line.
    std::array<std::uint8_t, 8> pattern{};
};

using HBRUSH = GdiBrush*;
