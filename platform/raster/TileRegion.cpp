#include "platform/raster/TileRegion.h"

#include <algorithm>
#include <bit>

void CTileRegion::Reset(int width, int height) {
    m_cx = std::max(width, 0);
    m_cy = std::max(height, 0);
    m_nCols = (m_cx + kTile - 1) / kTile;
    m_nRows = (m_cy + kTile - 1) / kTile;
    m_nWords = std::size_t(m_nCols + 63) / 64;
    m_bits.assign(m_nWords * std::size_t(m_nRows), 0);
    m_nTiles = 0;
    m_bRectsValid = false;
}

void CTileRegion::AddRect(const RECT& rc) {
    const RECT area{0, 0, m_cx, m_cy};
    RECT on;
    if (!IntersectRect(&on, &rc, &area)) return;
    m_bRectsValid = false;
    const int col0 = on.left / kTile;
    const int col1 = (on.right - 1) / kTile;  // the last column touched
    for (int row = on.top / kTile; row <= (on.bottom - 1) / kTile; ++row) {
        std::uint64_t* words = m_bits.data() + std::size_t(row) * m_nWords;
        for (int col = col0; col <= col1;) {
            const int bit = col % 64;
            const int n = std::min(64 - bit, col1 - col + 1);
            const std::uint64_t mask = n == 64 ? ~std::uint64_t(0) : ((std::uint64_t(1) << n) - 1) << bit;
            m_nTiles += std::popcount(mask & ~words[col / 64]);
            words[col / 64] |= mask;
            col += n;
        }
    }
}

bool CTileRegion::IsEmpty() const {
    return std::all_of(m_bits.begin(), m_bits.end(), [](std::uint64_t w) { return w == 0; });
}

// Counted tile by tile, without making the rectangles: a frame asks before
// it knows whether it wants them.
std::int64_t CTileRegion::GetArea() const {
    if (m_nCols == 0) return 0;
    const int nLastWidth = m_cx - (m_nCols - 1) * kTile;
    std::int64_t area = 0;
    for (int row = 0; row < m_nRows; ++row) {
        const int nHeight = std::min(kTile, m_cy - row * kTile);
        const std::uint64_t* words = m_bits.data() + std::size_t(row) * m_nWords;
        std::int64_t nTiles = 0;
        for (std::size_t w = 0; w < m_nWords; ++w) nTiles += std::popcount(words[w]);
        const bool bLast = IsSet(m_nCols - 1, row);
        area += nHeight * ((nTiles - bLast) * kTile + (bLast ? nLastWidth : 0));
    }
    return area;
}

// Every tile is whole but those of the last column and the last row.
std::int64_t CTileRegion::GetMinArea() const {
    const std::int64_t nWhole = std::max<std::int64_t>(m_nTiles - m_nCols - m_nRows, 0);
    return nWhole * kTile * kTile;
}

// Runs of set tiles row by row; a run that spans the same columns as one of
// the row above lengthens that rectangle instead of starting its own.
const std::vector<RECT>& CTileRegion::GetRects() const {
    if (m_bRectsValid) return m_rects;
    std::vector<RECT>& rects = m_rects;
    rects.clear();
    std::vector<std::size_t> above;  // rectangles that end at this row's top, by left edge
    std::vector<std::size_t> here;
    for (int row = 0; row < m_nRows; ++row) {
        const LONG top = row * kTile;
        const LONG bottom = std::min(top + kTile, m_cy);
        here.clear();
        std::size_t a = 0;
        for (int col = NextRunStart(row, 0); col < m_nCols;) {
            const int end = RunEnd(row, col);
            const LONG left = col * kTile;
            const LONG right = std::min(end * kTile, m_cx);
            while (a < above.size() && rects[above[a]].left < left) ++a;
            if (a < above.size() && rects[above[a]].left == left && rects[above[a]].right == right) {
                rects[above[a]].bottom = bottom;
                here.push_back(above[a]);
            } else {
                here.push_back(rects.size());
                rects.push_back(RECT{left, top, right, bottom});
            }
            col = NextRunStart(row, end);
        }
        above.swap(here);
    }
    m_bRectsValid = true;
    return rects;
}

// A word of 64 tiles at a time: most of a frame's are empty, and a run
// ends where the first clear bit after its start is.
int CTileRegion::NextRunStart(int row, int col) const {
    const std::uint64_t* words = m_bits.data() + std::size_t(row) * m_nWords;
    for (std::size_t w = std::size_t(col) / 64; w < m_nWords; ++w) {
        const std::uint64_t set = w == std::size_t(col) / 64 ? words[w] & (~std::uint64_t(0) << (col % 64)) : words[w];
        if (set != 0) return int(w * 64) + std::countr_zero(set);
    }
    return m_nCols;
}

int CTileRegion::RunEnd(int row, int col) const {
    const std::uint64_t* words = m_bits.data() + std::size_t(row) * m_nWords;
    for (std::size_t w = std::size_t(col) / 64; w < m_nWords; ++w) {
        const std::uint64_t clear =
            w == std::size_t(col) / 64 ? ~words[w] & (~std::uint64_t(0) << (col % 64)) : ~words[w];
        if (clear != 0) return std::min(int(w * 64) + std::countr_zero(clear), m_nCols);
    }
    return m_nCols;
}
