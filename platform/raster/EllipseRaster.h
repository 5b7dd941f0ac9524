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
// falls off the surface is skipped. The surface's pixel (0, 0) is pixel
// (originX, originY) of the picture it is part of, from whose origin the
// hatches repeat, so that any part of a picture draws what the whole draws
// there. Nothing is drawn for an unknown mode.
void drawEllipse(const Surface& surface, const EllipseSpans& spans, std::int64_t left, std::int64_t top,
                 const EllipsePaint& paint, std::int64_t originX = 0, std::int64_t originY = 0);
