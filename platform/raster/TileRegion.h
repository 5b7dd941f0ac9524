// A region of a surface made of 8 x 8 tiles: the part of a picture that has
// to be drawn again, a bit a tile, so that a frame adds its balls' squares
// a few words at a time and learns its area as it goes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/WinDef.h"

class CTileRegion {
public:
    static constexpr int kTile = 8;

    // An empty region of a width x height area.
    void Reset(int width, int height);
    // Adds every tile that [left, right) x [top, bottom) touches; what lies
    // outside the area is dropped.
    void AddRect(const RECT& rc);
    void AddAll() { AddRect(RECT{0, 0, m_cx, m_cy}); }

    bool IsEmpty() const;
    int GetWidth() const { return m_cx; }
    int GetHeight() const { return m_cy; }
    // The pixels of the area that the region covers.
    std::int64_t GetArea() const;
    // At most GetArea(), kept up as tiles are added, so that whoever only
    // needs to know whether the region has grown too large can stop early.
    std::int64_t GetMinArea() const;
    // Disjoint rectangles that cover the region exactly, by their top
    // edges; tile-aligned but cut at the area's right and bottom edges.
    // Valid until the region changes.
    const std::vector<RECT>& GetRects() const;

private:
    bool IsSet(int col, int row) const {
        return (m_bits[std::size_t(row) * m_nWords + std::size_t(col / 64)] >> (col % 64) & 1u) != 0;
    }

    // The first set tile of row at col or after it, and the first clear one
    // after col; m_nCols when there is none.
    int NextRunStart(int row, int col) const;
    int RunEnd(int row, int col) const;

    int m_cx = 0;
    int m_cy = 0;
    int m_nCols = 0;
    int m_nRows = 0;
    std::size_t m_nWords = 0;  // per row of tiles
    std::vector<std::uint64_t> m_bits;
    std::int64_t m_nTiles = 0;  // set in m_bits
    // GetRects's answer, made on the first call after a change.
    mutable std::vector<RECT> m_rects;
    mutable bool m_bRectsValid = false;
};
