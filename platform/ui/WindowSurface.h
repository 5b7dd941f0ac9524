// The pixels of a window's client area: the finished pictures that window
// DCs hand over, which the native window then shows as they are.
//
// GUI thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raster/Dc.h"
#include "platform/raster/Surface.h"

class CWindowSurface {
public:
    CWindowSurface() = default;
    CWindowSurface(const CWindowSurface&) = delete;
    CWindowSurface& operator=(const CWindowSurface&) = delete;

    // A DC on the surface, resized to cx by cy first (new pixels are white).
    // Of more than kMaxSurfacePixels only the rows from the top that fit are
    // kept. A zero size, or one whose memory cannot be had (the surface is
    // then 0 by 0 until the size changes), gives a DC that draws nothing
    // visible.
    CDC* Open(int cx, int cy);
    // A DC on pixels that the window system holds for the window, in place
    // of a block of the surface's own, so that nothing copies them once
    // more to show them. Pixels new to the surface (the first time, or
    // after they moved) are whitened, and all of them count as changed.
    CDC* OpenOn(const Surface& pixels);
    // The latest Open or OpenOn went over to pixels that the surface had
    // not shown before (lent ones, lent ones elsewhere, or its own again
    // after lent ones): whatever picture the window had is gone.
    bool IsFresh() const { return m_bFresh; }
    // The pixels that the surface shows are those that OpenOn lent.
    bool IsOn(const Surface& pixels) const;
    // Ends the DC and keeps what it changed for GetChangedRects.
    void Close();
    // Rectangles that cover what the DC of the latest Open changed; the
    // window shows only those anew.
    const std::vector<RECT>& GetChangedRects() const { return m_changed; }

    // What GetDeviceCaps reports for HORZRES and VERTRES on DCs made from
    // the window's DC.
    void SetDisplaySize(SIZE display) { m_display = display; }
    SIZE GetDisplaySize() const { return m_display; }

    int GetWidth() const { return m_cx; }
    int GetHeight() const { return m_cy; }
    // Rows of GetWidth() pixels, GetStride() apart, 0xFFRRGGBB, top row
    // first.
    const std::uint32_t* GetBits() const { return m_lent.bits != nullptr ? m_lent.bits : m_pixels.data(); }
    std::ptrdiff_t GetStride() const { return m_lent.bits != nullptr ? m_lent.stride : m_cx; }
    COLORREF GetPixel(int x, int y) const;
    // The pixels that memory is held for: at least the surface's, and at
    // most twice as many (none for an empty surface or lent pixels).
    std::size_t GetReservedPixels() const { return m_pixels.capacity(); }

private:
    void Resize(int cx, int cy);

    std::vector<std::uint32_t> m_pixels;
    Surface m_lent;  // the pixels of the latest OpenOn, until an Open
    bool m_bFresh = false;
    std::uint32_t m_scratch = 0;
    int m_cx = 0;
    int m_cy = 0;
    SIZE m_szAsked{0, 0};  // the size of the latest Open, capped
    SIZE m_display = CDC::kDefaultDisplay;
    CDC m_dc;
    std::vector<RECT> m_changed;
};
