#include "platform/ui/WindowSurface.h"

CDC* CWindowSurface::Open(int cx, int cy) {
    cx = cx < 0 ? 0 : cx;
    cy = cy < 0 ? 0 : cy;
    if (cx != m_cx || cy != m_cy) {
        m_pixels.assign(std::size_t(cx) * std::size_t(cy), 0xFFFFFFFFu);
        m_cx = cx;
        m_cy = cy;
    }
    m_dc.DeleteDC();
    // An empty client area still gets a DC, so that DCs made from it know
    // the display; what it draws lands in a pixel that nobody shows.
    if (cx > 0 && cy > 0) {
        m_dc.AttachSurface(m_pixels.data(), cx, cy, cx * 4, m_display);
    } else {
        m_dc.AttachSurface(&m_scratch, 1, 1, 4, m_display);
    }
    return &m_dc;
}

void CWindowSurface::Close() {
    if (m_dc.GetSafeHdc() == nullptr) return;  // closed already: a DC released twice
    // What the scratch pixel of an empty client area took shows nowhere.
    m_changed = m_cx > 0 && m_cy > 0 ? m_dc.TakeDrawnRects() : std::vector<RECT>{};
    m_dc.DeleteDC();
}

COLORREF CWindowSurface::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_cx || y >= m_cy) return CLR_INVALID;
    const std::uint32_t p = m_pixels[std::size_t(y) * std::size_t(m_cx) + std::size_t(x)];
    return RGB(BYTE(p >> 16), BYTE(p >> 8), BYTE(p));
}
