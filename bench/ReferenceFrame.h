// The reference for the render cost: the pixel work of one frame done the
// plainest way, into plain buffers. It whitens the client area, fills every
// disc row by row, one run per row (stored as it is, or in XOR mode as
// NOT(colour XOR pixel)), and copies the finished picture to a second
// buffer, as DrawField copies its surface to the window. The discs are the
// same pixels as the field's: those whose centre lies inside or on the
// circle inscribed in the ball's square. The first buffer has the layout of
// the view's surface, rows as far apart as its bitmap is wide (at least 1600
// pixels, also for a narrower client area), so that both pay alike for it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/WinDef.h"

struct ReferenceDisc {
    int nLeft;  // the ball's square, as Draw computes it
    int nTop;
    COLORREF crFill;
};

// The time of each phase of one reference frame, in milliseconds.
struct ReferenceTimes {
    double fWhiteMs = 0.0;
    double fDiscsMs = 0.0;
    double fCopyMs = 0.0;
    double Total() const { return fWhiteMs + fDiscsMs + fCopyMs; }
};

class CReferenceFrame {
public:
    // A client area of nWidth by nHeight on a surface nStride pixels wide
    // (at least nWidth). Allocates and touches both buffers.
    CReferenceFrame(int nStride, int nWidth, int nHeight, int nRadius);

    ReferenceTimes Render(const std::vector<ReferenceDisc>& discs, bool bXor);

private:
    template <bool Xor>
    void FillDiscs(const std::vector<ReferenceDisc>& discs);

    const std::size_t m_nStride;
    const int m_nWidth;
    const int m_nHeight;
    const int m_nSide;
    std::vector<int> m_runBegin;  // per row of the square: the run of the disc
    std::vector<int> m_runEnd;
    std::vector<std::uint32_t> m_surface;
    std::vector<std::uint32_t> m_window;
};
