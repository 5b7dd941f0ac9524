/*
 * Draws discs into a memory bitmap and copies the picture into a plain pixel vector that a second
 * DC is attached to. The constructor sets up brushes, pixels and bitmap in that order, since the
 * bitmap is made compatible with the window DC. Render restores the brush and the drawing mode, so
 * its calls do not depend on one another.
 */
#include "bench/DcFrame.h"

#include <algorithm>

CDcFrame::CDcFrame(SIZE surface, int nWidth, int nHeight, int nRadius, const std::vector<ReferenceDisc>& discs)
    : m_nWidth(nWidth),
      m_nHeight(nHeight),
      m_nSide(2 * nRadius),
      m_discs(discs),
      m_brushes(new CBrush[discs.size()]),
      m_window(std::size_t(nWidth) * std::size_t(nHeight)) {
    for (std::size_t i = 0; i < m_discs.size(); ++i) m_brushes[i].CreateSolidBrush(m_discs[i].crFill);
    m_dcWindow.AttachSurface(m_window.data(), nWidth, nHeight, nWidth * int(sizeof(std::uint32_t)),
                             SIZE{nWidth, nHeight});
    m_dcMem.CreateCompatibleDC(&m_dcWindow);
    // Takes the larger size in each direction: a surface of 800 by 600 with a client area of 1024
    // by 500 gives 1024 by 600.
    m_bmpMem.CreateCompatibleBitmap(&m_dcWindow, std::max(int(surface.cx), nWidth), std::max(int(surface.cy), nHeight));
    m_dcMem.SelectObject(&m_bmpMem);
    Render(false);  // touches every page once
}

void CDcFrame::Render(bool bXor) {
    m_dcMem.BitBlt(0, 0, m_nWidth, m_nHeight, nullptr, 0, 0, WHITENESS);
    const int nOldMode = m_dcMem.SetROP2(bXor ? R2_NOTXORPEN : R2_COPYPEN);
    for (std::size_t i = 0; i < m_discs.size(); ++i) {
        CBrush* pOldBrush = m_dcMem.SelectObject(&m_brushes[i]);
        const ReferenceDisc& disc = m_discs[i];
        m_dcMem.Ellipse(disc.nLeft, disc.nTop, disc.nLeft + m_nSide, disc.nTop + m_nSide);
        m_dcMem.SelectObject(pOldBrush);
    }
    m_dcMem.SetROP2(nOldMode);
    m_dcWindow.BitBlt(0, 0, m_nWidth, m_nHeight, &m_dcMem, 0, 0, SRCCOPY);
}
