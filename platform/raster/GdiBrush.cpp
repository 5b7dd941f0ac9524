/*
 * Turns a colour, and for hatches a style, into a brush that is ready to draw: the pixel is
 * converted and the pattern built once, at construction.
 */
#include "platform/raster/GdiBrush.h"

#include "platform/raster/PixelFormat.h"

GdiBrush::GdiBrush(COLORREF colour) : GdiObject(Kind::Brush), log{BS_SOLID, colour, 0}, pixel(pixelFromColor(colour)) {}

GdiBrush::GdiBrush(int style, COLORREF colour)
    : GdiObject(Kind::Brush), log{BS_HATCHED, colour, std::uintptr_t(style)}, pixel(pixelFromColor(colour)) {
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // For HS_CROSS, rows 0 to 6 become 0x80 (only x == 7) and row 7 becomes 0xFF.
            if (hatchLine(style, x, y)) pattern[y] |= std::uint8_t(1u << x);
        }
    }
}

// Relies on the styles being numbered without gaps from HS_HORIZONTAL to HS_DIAGCROSS.
bool GdiBrush::isHatchStyle(int style) { return style >= HS_HORIZONTAL && style <= HS_DIAGCROSS; }

bool GdiBrush::hatchLine(int style, int x, int y) {
    const bool horizontal = y == 7;
    const bool vertical = x == 7;
    const bool forward = x == y;
    const bool backward = x == 7 - y;
    switch (style) {
        case HS_HORIZONTAL: return horizontal;
        case HS_VERTICAL: return vertical;
        case HS_FDIAGONAL: return forward;
        case HS_BDIAGONAL: return backward;
        case HS_CROSS: return horizontal || vertical;
        case HS_DIAGCROSS: return forward || backward;
        default: return false;
    }
}

bool GdiBrush::isHatched() const { return log.lbStyle == BS_HATCHED; }
