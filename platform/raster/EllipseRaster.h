// Draws an ellipse's spans onto a surface: the border with the pen, the
// inside with the brush, every pixel combined once under the mix mode.
#pragma once

#include <array>
#include <cstdint>

#include "platform/raster/EllipseSpans.h"
#include "platform/raster/GdiBrush.h"
#include "platform/raster/Surface.h"

// Everything the drawing needs, by value, so that a batched ellipse does
// not depend on the brush living until it is drawn.
struct EllipsePaint {
    std::uint32_t pen = 0;
    std::uint32_t brush = 0;
    bool hatched = false;
    // pattern[y] has bit x set where cell (x, y) lies on a line.
    std::array<std::uint8_t, 8> pattern{};
    // Hatch gaps: filled with background when opaque, else left alone.
    std::uint32_t background = 0;
    bool opaque = true;
    int mixMode = 0;
};

// The brush's part of the paint.
void setBrush(EllipsePaint& paint, const GdiBrush& brush);

// The table's rectangle has its top-left corner at (left, top); whatever
// falls off the surface is skipped. Hatches take their phase from the
// surface's rows, so a surface that starts at a row of the real one that is
// a multiple of 8 draws the same. Nothing is drawn for an unknown mode.
void drawEllipse(const Surface& surface, const EllipseSpans& spans, std::int64_t left, std::int64_t top,
                 const EllipsePaint& paint);
