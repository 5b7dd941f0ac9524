// The pixels of the ellipse inscribed in a width x height rectangle, row by
// row: a pixel belongs when its centre lies inside or on the ellipse. Each
// row is split into the border (pixels with a 4-neighbour outside the
// ellipse), drawn by the pen, and the inside, filled by the brush.
#pragma once

#include <vector>

struct EllipseRow {
    // Columns from the rectangle's left edge: [begin, innerBegin) and
    // [innerEnd, end) are border, [innerBegin, innerEnd) is inside.
    // begin <= innerBegin <= innerEnd <= end; begin == end for an empty row.
    int begin = 0;
    int innerBegin = 0;
    int innerEnd = 0;
    int end = 0;
};

class EllipseSpans {
public:
    // Up to this size the exact row arithmetic fits in 64 bits.
    static constexpr int kMaxExtent = 1 << 16;

    // 1 <= width, height <= kMaxExtent.
    EllipseSpans(int width, int height);

    int width() const;
    int height() const;
    const std::vector<EllipseRow>& rows() const;

private:
    int width_;
    int height_;
    std::vector<EllipseRow> rows_;
};
