// The rendering load of the sleep-only field: the frame that DrawField
// draws, through the same device contexts, without a view or balls. It
// whitens the client area of a memory DC, draws a disc for each ball in XOR
// or copy mode and copies the picture into pixels that play the window, so
// that the sleepers run beside the same drawing, helper threads and all, as
// the ball threads do.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/ReferenceFrame.h"
#include "platform/raster/Dc.h"

class CDcFrame {
public:
    // A client area of nWidth by nHeight on a surface of the given size (at
    // least the client area's); discs as in the reference frame.
    CDcFrame(SIZE surface, int nWidth, int nHeight, int nRadius, const std::vector<ReferenceDisc>& discs);

    void Render(bool bXor);

private:
    const int m_nWidth;
    const int m_nHeight;
    const int m_nSide;
    const std::vector<ReferenceDisc> m_discs;
    std::unique_ptr<CBrush[]> m_brushes;  // one for each disc
    // The bitmap outlives the DC that it is selected into: deleting the DC
    // may still draw what waits onto it.
    CBitmap m_bmpMem;
    CDC m_dcMem;
    std::vector<std::uint32_t> m_window;
    CDC m_dcWindow;
};
