/*
 * Paints a frame in three timed steps: whiten the surface, fill the discs, copy the client area to
 * the window buffer. The constructor works out the run of each disc row once, and all discs share
 * these runs because they have one radius. Render chooses the fill mode once per frame as a
 * template argument, which keeps the choice out of the pixel loop. Both buffers live as long as
 * the object, so no frame pays for allocating them.
 */
#include "bench/ReferenceFrame.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/raster/PixelFormat.h"

// The initialisers depend on the order in which the members are declared: m_surface is sized from
// m_nStride, which must therefore stand before it.
CReferenceFrame::CReferenceFrame(int nStride, int nWidth, int nHeight, int nRadius)
    : m_nStride(std::size_t(std::max(nStride, nWidth))),
      m_nWidth(nWidth),
      m_nHeight(nHeight),
      m_nSide(2 * nRadius),
      m_surface(m_nStride * std::size_t(nHeight), kOpaqueAlpha),
      m_window(std::size_t(nWidth) * std::size_t(nHeight), kOpaqueAlpha) {
    // In half pixels from the centre, column i lies at u = 2i + 1 - side and
    // row j at v = 2j + 1 - side; the pixel belongs when u^2 + v^2 <= side^2.
    const long long nSide = m_nSide;
    // With radius 2 the side is 4 and v takes -3, -1, 1, 3. In row 0, u = -3 gives 18 > 16 but u =
    // -1 gives 10, so its run is [1, 3); row 1 takes [0, 4).
    for (int j = 0; j < m_nSide; ++j) {
        const long long v = 2LL * j + 1 - nSide;
        int nBegin = m_nSide;
        int nEnd = 0;
        for (int i = 0; i < m_nSide; ++i) {
            const long long u = 2LL * i + 1 - nSide;
            if (u * u + v * v <= nSide * nSide) {
                nBegin = std::min(nBegin, i);
                nEnd = i + 1;
            }
        }
        m_runBegin.push_back(nBegin);
        // The end is never below the begin, so a row without pixels would be an empty run.
        m_runEnd.push_back(std::max(nBegin, nEnd));
    }
}

ReferenceTimes CReferenceFrame::Render(const std::vector<ReferenceDisc>& discs, bool bXor) {
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    ReferenceTimes times;
    const auto start = Clock::now();
    for (int y = 0; y < m_nHeight; ++y) {
        // Whitens the client width only; the rest of a wider row is neither drawn on nor copied.
        std::fill_n(m_surface.data() + std::size_t(y) * m_nStride, m_nWidth, pixelFromColor(RGB(255, 255, 255)));
    }
    const auto whitened = Clock::now();
    if (bXor) {
        FillDiscs<true>(discs);
    } else {
        FillDiscs<false>(discs);
    }
    const auto filled = Clock::now();
    for (int y = 0; y < m_nHeight; ++y) {
        // Rows lie m_nStride apart in the source but m_nWidth apart in the target, so one single
        // copy would not do.
        std::memcpy(m_window.data() + std::size_t(y) * std::size_t(m_nWidth),
                    m_surface.data() + std::size_t(y) * m_nStride, std::size_t(m_nWidth) * sizeof(std::uint32_t));
    }
    const auto copied = Clock::now();
    times.fWhiteMs = milliseconds(whitened - start);
    times.fDiscsMs = milliseconds(filled - whitened);
    times.fCopyMs = milliseconds(copied - filled);
    return times;
}

template <bool Xor>
void CReferenceFrame::FillDiscs(const std::vector<ReferenceDisc>& discs) {
    for (const ReferenceDisc& disc : discs) {
        const std::uint32_t colour = pixelFromColor(disc.crFill);
        // Clips to the client area. A disc with nTop = -3 starts at y = 0 with j = 3, so j stays
        // within the run tables.
        const int y0 = std::max(disc.nTop, 0);
        const int y1 = std::min(disc.nTop + m_nSide, m_nHeight);
        for (int y = y0; y < y1; ++y) {
            const std::size_t j = std::size_t(y - disc.nTop);
            const int x0 = std::max(disc.nLeft + m_runBegin[j], 0);
            const int x1 = std::min(disc.nLeft + m_runEnd[j], m_nWidth);
            std::uint32_t* row = m_surface.data() + std::size_t(y) * m_nStride;
            for (int x = x0; x < x1; ++x) {
                if constexpr (Xor) {
                    // On white the disc keeps its own colour, and a second disc of the same colour
                    // brings white back. The OR sets the alpha bits again, whatever the complement
                    // made of them.
                    row[x] = ~(colour ^ row[x]) | kOpaqueAlpha;
                } else {
                    row[x] = colour;
                }
            }
        }
    }
}
