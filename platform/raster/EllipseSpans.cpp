#include "platform/raster/EllipseSpans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

std::uint64_t isqrt(std::uint64_t n) {
    auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    // The double estimate can be off by one either way; settle it exactly,
    // dividing instead of squaring so nothing overflows.
    while (r > 0 && r > n / r) --r;
    while (r + 1 <= n / (r + 1)) ++r;
    return r;
}

// Measured in half pixels from the centre, pixel column i has its centre
// at u = 2i + 1 - w and row j at v = 2j + 1 - h, and the centre is inside
// when u^2 h^2 + v^2 w^2 <= w^2 h^2. The row's widest |u| therefore is the
// largest u of w + 1's parity with (u h)^2 <= w^2 (h^2 - v^2). Only v^2 and
// |u| enter, so rows are symmetric top-bottom and spans left-right.
EllipseRow outline(std::int64_t w, std::int64_t h, std::int64_t j) {
    const std::int64_t v = 2 * j + 1 - h;
    const auto limit = static_cast<std::uint64_t>(w * w) * static_cast<std::uint64_t>(h * h - v * v);
    std::int64_t u = static_cast<std::int64_t>(isqrt(limit)) / h;
    if (((u ^ (w + 1)) & 1) != 0) --u;
    if (u < 0) return EllipseRow{};
    const auto begin = static_cast<int>((w - 1 - u) / 2);
    const auto end = static_cast<int>(w) - begin;
    return EllipseRow{begin, begin, begin, end};
}

}  // namespace

EllipseSpans::EllipseSpans(int width, int height) : width_(width), height_(height) {
    rows_.reserve(std::size_t(height));
    for (int j = 0; j < height; ++j) rows_.push_back(outline(width, height, j));

    // A pixel is inside when its row neighbours and the pixels above and
    // below are all in the ellipse. Every row is one run, so the inside is
    // the overlap of the row shrunk by one with its two neighbouring rows
    // (nothing lies beyond the first and last row).
    const EllipseRow none{};
    std::vector<EllipseRow> outlines = rows_;
    for (int j = 0; j < height; ++j) {
        const EllipseRow& above = j > 0 ? outlines[std::size_t(j - 1)] : none;
        const EllipseRow& below = j + 1 < height ? outlines[std::size_t(j + 1)] : none;
        EllipseRow& row = rows_[std::size_t(j)];
        const int lo = std::max({row.begin + 1, above.begin, below.begin});
        const int hi = std::min({row.end - 1, above.end, below.end});
        if (lo < hi) {
            row.innerBegin = lo;
            row.innerEnd = hi;
        } else {
            row.innerBegin = row.innerEnd = row.end;
        }
    }
}

int EllipseSpans::width() const { return width_; }
int EllipseSpans::height() const { return height_; }
const std::vector<EllipseRow>& EllipseSpans::rows() const { return rows_; }
