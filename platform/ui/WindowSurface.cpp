#include "platform/ui/WindowSurface.h"

#include <algorithm>
#include <new>

#include "platform/raster/Blit.h"
#include "platform/raster/Surface.h"

namespace {
constexpr std::uint32_t kWhitePixel = 0xFFFFFFFFu;
}

CDC* CWindowSurface::Open(int cx, int cy) {
    m_dc.DeleteDC();
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    // Past the cap only the rows from the top that fit are kept; the window
    // shows the rest white, as it does any part that the pixels do not cover.
    if (cx > 0) cy = int(std::min<std::int64_t>(cy, kMaxSurfacePixels / cx));
    m_bFresh = m_lent.bits != nullptr;
    if (m_bFresh) {
        m_lent = Surface{};
        m_szAsked = SIZE{-1, -1};  // a block of its own again, white
    }
    // A size whose memory could not be had is tried again only once the
    // size changes: new pixels then come with a new size, which the window
    // redraws whole anyway.
    if (cx != m_szAsked.cx || cy != m_szAsked.cy) {
        m_szAsked = SIZE{cx, cy};
        Resize(cx, cy);
    }
    // An empty client area, or one whose pixels could not be had, still gets
    // a DC, so that DCs made from it know the display; what it draws lands
    // in a pixel that nobody shows.
    if (m_cx > 0 && m_cy > 0) {
        m_dc.AttachSurface(m_pixels.data(), m_cx, m_cy, m_cx * 4, m_display);
    } else {
        m_dc.AttachSurface(&m_scratch, 1, 1, 4, m_display);
    }
    return &m_dc;
}

CDC* CWindowSurface::OpenOn(const Surface& pixels) {
    m_dc.DeleteDC();
    m_bFresh = !IsOn(pixels);
    if (m_bFresh) {
        // The block of the surface's own shows no more.
        std::vector<std::uint32_t>().swap(m_pixels);
        m_szAsked = SIZE{-1, -1};
        m_lent = pixels;
        m_cx = pixels.width;
        m_cy = pixels.height;
        fillRect(pixels, 0, 0, m_cx, m_cy, kWhitePixel);
    }
    m_dc.AttachSurface(m_lent.bits, m_cx, m_cy, int(m_lent.stride * std::ptrdiff_t(sizeof(std::uint32_t))), m_display);
    return &m_dc;
}

bool CWindowSurface::IsOn(const Surface& pixels) const {
    return m_lent.bits == pixels.bits && m_lent.width == pixels.width && m_lent.height == pixels.height &&
           m_lent.stride == pixels.stride;
}

void CWindowSurface::Close() {
    if (m_dc.GetSafeHdc() == nullptr) return;  // closed already: a DC released twice
    // What the scratch pixel of an empty client area took shows nowhere.
    m_changed = m_cx > 0 && m_cy > 0 ? m_dc.TakeDrawnRects() : std::vector<RECT>{};
    if (m_bFresh && m_lent.bits != nullptr) m_changed = {RECT{0, 0, m_cx, m_cy}};
    m_dc.DeleteDC();
}

COLORREF CWindowSurface::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_cx || y >= m_cy) return CLR_INVALID;
    const std::uint32_t p = GetBits()[std::ptrdiff_t(y) * GetStride() + x];
    return RGB(BYTE(p >> 16), BYTE(p >> 8), BYTE(p));
}

void CWindowSurface::Resize(int cx, int cy) {
    const std::size_t nNeed = std::size_t(cx) * std::size_t(cy);
    // The block is made anew when it is too small or more than twice the
    // need, so a window that shrinks gives its memory back. The old block
    // goes first: the pixels are new anyway, and the peak stays one block.
    if (nNeed > m_pixels.capacity() || nNeed * 2 < m_pixels.capacity()) {
        std::vector<std::uint32_t>().swap(m_pixels);
        m_cx = 0;
        m_cy = 0;
        try {
            m_pixels.reserve(nNeed);
        } catch (const std::bad_alloc&) {
            return;  // no pixels: the window shows white until a new size fits
        }
    }
    m_pixels.assign(nNeed, kWhitePixel);
    m_cx = cx;
    m_cy = cy;
}
