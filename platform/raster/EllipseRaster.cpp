/*
 * Paints a table of ellipse rows onto a surface in one pass. The mix mode and the choice between a
 * hatched and a plain inside are settled once, outside the loops; each visible row is then cut
 * into left border, inside and right border. These runs do not overlap, so a pixel is mixed at
 * most once, which matters for modes that read the destination, such as R2_XORPEN.
 */
#include "platform/raster/EllipseRaster.h"

#include <algorithm>
#include <array>

#include "platform/raster/SpanFill.h"

namespace {

// Clips each row once, then hands whole runs to the span loops.
template <int Mode, class FillInside>
void drawRows(const Surface& surface, const EllipseSpans& spans, std::int64_t left, std::int64_t top, std::uint32_t pen,
              FillInside fillInside) {
    const auto y0 = static_cast<int>(std::max<std::int64_t>(top, 0));
    const auto y1 = static_cast<int>(std::min<std::int64_t>(top + spans.height(), surface.height));
    // Clamping to [0, width] keeps the edges in order, so a run wholly off one side comes out
    // empty. With left = -3 on a surface 10 wide, the run [1, 6) becomes [0, 3).
    const auto clipped = [&](int column) {
        return static_cast<int>(std::clamp<std::int64_t>(left + column, 0, surface.width));
    };
    for (int y = y0; y < y1; ++y) {
        const EllipseRow& span = spans.rows()[std::size_t(y - top)];
        std::uint32_t* row = surface.bits + y * surface.stride;
        const int innerBegin = clipped(span.innerBegin);
        const int innerEnd = clipped(span.innerEnd);
        // A row without an inside has innerBegin == innerEnd == end, so this call draws all of it
        // and the next two get empty runs.
        fillSpan<Mode>(row, clipped(span.begin), innerBegin, pen);
        fillInside(row, y, innerBegin, innerEnd);
        fillSpan<Mode>(row, innerEnd, clipped(span.end), pen);
    }
}

// Row y & 7 of the surface, column x & 7: the pattern's cell at the
// picture's pixel (x + originX, y + originY).
std::array<PatternRow, 8> patternRows(const EllipsePaint& paint, std::int64_t originX, std::int64_t originY) {
    const std::uint32_t all = ~std::uint32_t(0);
    std::array<PatternRow, 8> rows{};
    for (int y = 0; y < 8; ++y) {
        // The mask also wraps negative origins: -1 & 7 is 7. With originY = 5, surface row 4 takes
        // pattern row 9 & 7 = 1.
        const std::uint8_t bits = paint.pattern[std::size_t((y + originY) & 7)];
        for (int x = 0; x < 8; ++x) {
            const bool line = ((bits >> ((x + originX) & 7)) & 1u) != 0;
            rows[std::size_t(y)].colour[std::size_t(x)] = line ? paint.brush : paint.background;
            rows[std::size_t(y)].mask[std::size_t(x)] = line || paint.opaque ? all : 0;
        }
    }
    return rows;
}

}  // namespace

// Leaves the pen, background, opacity and mix mode for the caller to set.
void setBrush(EllipsePaint& paint, const GdiBrush& brush) {
    paint.brush = brush.pixel;
    paint.hatched = brush.isHatched();
    paint.pattern = brush.pattern;
}

void drawEllipse(const Surface& surface, const EllipseSpans& spans, std::int64_t left, std::int64_t top,
                 const EllipsePaint& paint, std::int64_t originX, std::int64_t originY) {
    withMixMode(paint.mixMode, [&](auto mode) {
        constexpr int kMode = decltype(mode)::value;
        if (paint.hatched) {
            const std::array<PatternRow, 8> rows = patternRows(paint, originX, originY);
            drawRows<kMode>(surface, spans, left, top, paint.pen, [&](std::uint32_t* row, int y, int begin, int end) {
                fillPatternSpan<kMode>(row, begin, end, rows[std::size_t(y & 7)]);
            });
        } else {
            const std::uint32_t colour = paint.brush;
            drawRows<kMode>(surface, spans, left, top, paint.pen, [&](std::uint32_t* row, int, int begin, int end) {
                fillSpan<kMode>(row, begin, end, colour);
            });
        }
    });
}
