// The handle-level functions of the drawing layer. Including this makes
// HBRUSH and HBITMAP complete, so they convert to HGDIOBJ.
#pragma once

#include "platform/raster/GdiBitmap.h"
#include "platform/raster/GdiBrush.h"
#include "platform/raster/GdiDefs.h"

HBRUSH CreateSolidBrush(COLORREF colour);
// nullptr for an unknown style.
HBRUSH CreateHatchBrush(int style, COLORREF colour);
// Frees any brush or bitmap. An object must be selected out of every DC
// before it is deleted. FALSE for nullptr.
BOOL DeleteObject(HGDIOBJ object);
