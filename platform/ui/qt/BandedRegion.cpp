#include "platform/ui/qt/BandedRegion.h"

#include <algorithm>

namespace {

struct Span {
    LONG left;
    LONG right;
    bool operator==(const Span&) const = default;
};

// The spans that the rectangles in active cover, sorted, with those that
// overlap or touch joined.
void CoveredSpans(const std::vector<const RECT*>& active, std::vector<Span>& spans) {
    spans.clear();
    for (const RECT* pRect : active) spans.push_back(Span{pRect->left, pRect->right});
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    std::size_t nJoined = 0;
    for (const Span& span : spans) {
        if (nJoined > 0 && span.left <= spans[nJoined - 1].right) {
            spans[nJoined - 1].right = std::max(spans[nJoined - 1].right, span.right);
        } else {
            spans[nJoined++] = span;
        }
    }
    spans.resize(nJoined);
}

}  // namespace

// A band runs between two neighbouring edges, top or bottom, of any
// rectangle; a band that covers the same spans as the one right above it
// lengthens that one's rectangles, as QRegion's own form has it.
QRegion BandedRegion(const std::vector<RECT>& rects) {
    std::vector<const RECT*> byTop;
    std::vector<LONG> edges;
    for (const RECT& rc : rects) {
        if (IsRectEmpty(&rc)) continue;
        byTop.push_back(&rc);
        edges.push_back(rc.top);
        edges.push_back(rc.bottom);
    }
    std::sort(byTop.begin(), byTop.end(), [](const RECT* a, const RECT* b) { return a->top < b->top; });
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<QRect> banded;
    std::vector<const RECT*> active;
    std::vector<Span> spans;
    std::vector<Span> spansAbove;
    std::size_t nBandAbove = 0;  // where the rectangles of the band above start in banded
    LONG bottomAbove = 0;
    std::size_t next = 0;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const LONG top = edges[e];
        const LONG bottom = edges[e + 1];
        std::erase_if(active, [top](const RECT* pRect) { return pRect->bottom <= top; });
        while (next < byTop.size() && byTop[next]->top == top) active.push_back(byTop[next++]);
        CoveredSpans(active, spans);
        if (spans.empty()) continue;
        if (bottomAbove == top && spans == spansAbove) {
            for (std::size_t i = nBandAbove; i < banded.size(); ++i) banded[i].setBottom(int(bottom) - 1);
        } else {
            nBandAbove = banded.size();
            for (const Span& span : spans)
                banded.emplace_back(int(span.left), int(top), int(span.right - span.left), int(bottom - top));
            spansAbove.swap(spans);
        }
        bottomAbove = bottom;
    }
    QRegion region;
    region.setRects(banded.data(), int(banded.size()));
    return region;
}
