// A bitmap object: the pixels a memory DC draws on once selected into it.
#pragma once

#include "platform/raster/GdiObject.h"

class CDC;

class CBitmap : public CGdiObject {
public:
    CBitmap() = default;

    // Every surface has the same pixel format, so the DC only names the
    // family. FALSE, with nothing allocated, for a size that is not
    // positive or too large, when memory runs out, or when this already
    // holds a bitmap.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);

    // 0 when empty.
    int GetWidth() const;
    int GetHeight() const;

    // The held bitmap, or nullptr when empty or holding something else.
    HBITMAP GetBitmap() const;
};
