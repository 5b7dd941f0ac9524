/*
 * Rectangles pass through BandedUnion first because QRegion::setRects takes them as they are,
 * relying on disjoint, sorted bands.
 */
#include "platform/ui/qt/BandedRegion.h"

#include "platform/raster/RectUnion.h"

QRegion BandedRegion(const std::vector<RECT>& rects) {
    std::vector<QRect> banded;
    for (const RECT& rc : BandedUnion(rects)) {
        banded.emplace_back(int(rc.left), int(rc.top), int(rc.right - rc.left), int(rc.bottom - rc.top));
    }
    QRegion region;
    region.setRects(banded.data(), int(banded.size()));
    return region;
}
