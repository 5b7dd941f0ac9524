// Draws an ellipse's spans onto a surface: the border with the pen, the
// inside with the brush, every pixel combined once under the mix mode.
#pragma once

#include <cstdint>

#include "platform/raster/EllipseSpans.h"
#include "platform/raster/GdiBrush.h"
#include "platform/raster/Surface.h"

struct EllipsePaint {
    std::uint32_t pen = 0;
    const GdiBrush* brush = nullptr;
    // Hatch gaps: filled with background when opaque, else left alone.
    std::uint32_t background = 0;
    bool opaque = true;
    int mixMode = 0;
};

// The table's rectangle has its top-left corner at (left, top); whatever
// falls off the surface is skipped. Nothing is drawn for an unknown mode.
void drawEllipse(const Surface& surface, const EllipseSpans& spans, std::int64_t left,
                 std::int64_t top, const EllipsePaint& paint);
