// A device context: draws ellipses and rectangles onto a surface with the
// selected brush and the default pen (solid black, one pixel wide).
//
// A memory DC (CreateCompatibleDC) draws onto the bitmap selected into it,
// which must outlive it or be selected out first: the DC may draw onto it
// as late as DeleteDC. A surface DC (AttachSurface) draws onto 32-bit
// pixels the caller owns, such as a window's backing image. Coordinates are pixels from the
// surface's top-left corner; whatever falls outside is clipped.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/Bitmap.h"
#include "platform/raster/Brush.h"
#include "platform/raster/GdiDefs.h"

struct GdiDc;
using HDC = GdiDc*;

class CDC {
public:
    // Assumed for a DC created without one to copy from.
    static constexpr SIZE kDefaultDisplay{1600, 1200};

    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    ~CDC();

    // A memory DC with a 1x1 bitmap and a white brush of its own, reporting
    // the display size of dc (kDefaultDisplay when dc is null or empty).
    // FALSE when this already holds a DC or memory runs out.
    BOOL CreateCompatibleDC(CDC* dc);
    // A DC on width x height pixels of 0xFFRRGGBB at bits, rows
    // bytesPerLine apart (a multiple of 4, at least 4 * width); display is
    // what GetDeviceCaps reports. The pixels stay the caller's and must
    // outlive the DC. FALSE when this already holds a DC or for bad sizes.
    BOOL AttachSurface(std::uint32_t* bits, int width, int height, int bytesPerLine, SIZE display);
    // Frees the held DC (never the objects selected into it).
    BOOL DeleteDC();

    BOOL Attach(HDC dc);
    HDC Detach();
    HDC GetSafeHdc() const;

    // Each returns the object selected before, or nullptr (selecting
    // nothing) for an empty object, a bitmap on a surface DC, or no DC.
    CBrush* SelectObject(CBrush* brush);
    CBitmap* SelectObject(CBitmap* bitmap);
    // Selects a CBrush or CBitmap given through its base.
    CGdiObject* SelectObject(CGdiObject* object);

    // The setters return the previous value; SetROP2 and SetBkMode return 0
    // and change nothing for an unknown mode or without a DC.
    int SetROP2(int mode);
    int GetROP2() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;

    // HORZRES and VERTRES: the display size; 0 for anything else.
    int GetDeviceCaps(int index) const;

    // WHITENESS and BLACKNESS fill; SRCCOPY copies from src (which may be
    // this DC). Clipped to both surfaces; the mix mode plays no part.
    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);
    // CLR_INVALID outside the surface.
    COLORREF GetPixel(int x, int y) const;
    // The ellipse inscribed in [left, right) x [top, bottom): pixels whose
    // centre lies inside or on it. Those with a 4-neighbour outside are the
    // border, drawn with the pen; the rest are filled with the brush; each
    // is combined once with the surface under the mix mode. Rectangles
    // wider or taller than 65536 pixels are refused.
    BOOL Ellipse(int left, int top, int right, int bottom);

    // From now on, fills, ellipses and copies onto this DC change only the
    // pixels in rects, disjoint rectangles by their top edges as
    // DisjointUnion (platform/raster/RectUnion.h) gives them (a copy of
    // them is kept); null lifts the limit.
    void SelectClipRects(const std::vector<RECT>* rects);
    // For a DC on the caller's pixels: rectangles that cover what it has
    // changed since it was made or last asked (empty for a memory DC).
    std::vector<RECT> TakeDrawnRects();

    HDC m_hDC = nullptr;
};
