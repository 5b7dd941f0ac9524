// What an HDC points to: where a DC draws and what it draws with. The DC
// owns its default brush and bitmap, so what SelectObject hands back is
// never null, and it refers to selected objects through their CBrush and
// CBitmap, which the caller keeps alive while they are selected. A memory
// DC keeps its drawing in a batch until its pixels are read (see
// DrawBatch); a DC on the caller's pixels draws at once.
#pragma once

#include <vector>

#include "platform/raster/Bitmap.h"
#include "platform/raster/Brush.h"
#include "platform/raster/DrawBatch.h"
#include "platform/raster/GdiDefs.h"
#include "platform/raster/Surface.h"

struct GdiDc {
    static constexpr COLORREF kWhite = RGB(255, 255, 255);

    GdiDc(const GdiDc&) = delete;
    GdiDc& operator=(const GdiDc&) = delete;

    // A memory DC holding its own 1x1 bitmap; nullptr when out of memory.
    static GdiDc* createMemory(SIZE display) noexcept;
    // A DC drawing onto pixels the caller owns; nullptr when out of memory.
    static GdiDc* createOnSurface(const Surface& pixels, SIZE display) noexcept;

    bool isMemory() const;
    // Where drawing goes now; empty (no bits) when nothing usable is there.
    Surface surface() const;
    // Does the drawing still in the batch, so the surface shows all of it.
    void settle();
    // The rectangles that drawing is limited to; null when it is not.
    const std::vector<RECT>* clipRects() const { return clipped ? &clip : nullptr; }
    // A DC on the caller's pixels notes where it drew: the part of
    // [x, x + width) x [y, y + height) that lies on it and in the clip.
    void noteDrawn(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

    SIZE display;
    CBrush defaultBrush;
    CBitmap defaultBitmap;
    CBrush* brush = &defaultBrush;
    // Always set on a memory DC, never on a surface DC.
    CBitmap* bitmap = nullptr;
    Surface external;
    int mixMode = R2_COPYPEN;
    int bkMode = OPAQUE;
    COLORREF bkColor = kWhite;
    DrawBatch batch;
    bool clipped = false;
    std::vector<RECT> clip;   // disjoint, by top edges
    std::vector<RECT> drawn;  // what a DC on the caller's pixels changed

private:
    explicit GdiDc(SIZE displaySize);
};
