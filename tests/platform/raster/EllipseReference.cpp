#include "EllipseReference.h"

bool inEllipse(const EllipseRect& r, std::int64_t x, std::int64_t y) {
    const std::int64_t w = r.right - r.left;
    const std::int64_t h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return false;
    // Doubled so that centres and semi-axes are whole numbers:
    // ((2x + 1 - (l + r)) / w)^2 + ((2y + 1 - (t + b)) / h)^2 <= 1.
    using Wide = __int128;
    const Wide dx = 2 * x + 1 - (r.left + r.right);
    const Wide dy = 2 * y + 1 - (r.top + r.bottom);
    return dx * dx * h * h + dy * dy * w * w <= Wide(w) * w * h * h;
}

EllipsePart ellipsePart(const EllipseRect& r, std::int64_t x, std::int64_t y) {
    if (!inEllipse(r, x, y)) return EllipsePart::Outside;
    const bool allNeighboursIn =
        inEllipse(r, x - 1, y) && inEllipse(r, x + 1, y) && inEllipse(r, x, y - 1) && inEllipse(r, x, y + 1);
    return allNeighboursIn ? EllipsePart::Inside : EllipsePart::Border;
}
