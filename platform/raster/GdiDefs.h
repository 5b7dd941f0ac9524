// Constants and plain types of the drawing layer, under the platform's names.
#pragma once

#include <cstdint>

#include "platform/WinDef.h"

// Binary mix modes. Code - 1 is the 4-bit truth table of (pen, dest):
// bit (2 * pen + dest) gives the result bit, so one formula serves all 16.
constexpr int R2_BLACK = 1;
constexpr int R2_NOTMERGEPEN = 2;
constexpr int R2_MASKNOTPEN = 3;
constexpr int R2_NOTCOPYPEN = 4;
constexpr int R2_MASKPENNOT = 5;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTMASKPEN = 8;
constexpr int R2_MASKPEN = 9;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_NOP = 11;
constexpr int R2_MERGENOTPEN = 12;
constexpr int R2_COPYPEN = 13;
constexpr int R2_MERGEPENNOT = 14;
constexpr int R2_MERGEPEN = 15;
constexpr int R2_WHITE = 16;

// Background modes: whether hatch gaps take the background colour.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Hatch styles.
constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;
constexpr int HS_BDIAGONAL = 3;
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;

// Brush kinds as LOGBRUSH reports them.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_HATCHED = 2;

// BitBlt raster operations.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD WHITENESS = 0x00FF0062;
constexpr DWORD BLACKNESS = 0x00000042;

// GetDeviceCaps indices.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// What a brush is: its kind, colour and (for hatched brushes) style.
struct LOGBRUSH {
    UINT lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    std::uintptr_t lbHatch = 0;
};
