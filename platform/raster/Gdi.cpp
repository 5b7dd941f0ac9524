/*
 * Creates brushes and frees brushes or bitmaps; exhausted memory gives a null handle, not an
 * exception.
 */
#include "platform/raster/Gdi.h"

#include <new>

HBRUSH CreateSolidBrush(COLORREF colour) { return new (std::nothrow) GdiBrush(colour); }

HBRUSH CreateHatchBrush(int style, COLORREF colour) {
    if (!GdiBrush::isHatchStyle(style)) return nullptr;
    return new (std::nothrow) GdiBrush(style, colour);
}

BOOL DeleteObject(HGDIOBJ object) {
    if (object == nullptr) return FALSE;
    delete object;
    return TRUE;
}
