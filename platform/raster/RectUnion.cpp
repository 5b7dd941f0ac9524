#include "platform/raster/RectUnion.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace {

struct Span {
    LONG left;
    LONG right;
    bool operator==(const Span&) const = default;
};

bool ByTop(const RECT& a, const RECT& b) { return a.top < b.top; }

}  // namespace

// A sweep from the top: between two consecutive edges, every rectangle that
// spans the band gives its columns, which merge into the band's pieces.
std::vector<RECT> BandedUnion(const std::vector<RECT>& rects) {
    std::vector<RECT> byTop;
    std::vector<LONG> edges;
    for (const RECT& rc : rects) {
        if (rc.left >= rc.right || rc.top >= rc.bottom) continue;
        byTop.push_back(rc);
        edges.push_back(rc.top);
        edges.push_back(rc.bottom);
    }
    std::sort(byTop.begin(), byTop.end(), ByTop);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<RECT> out;
    std::vector<RECT> active;  // the rectangles that reach into the band
    std::vector<Span> spans;
    std::vector<Span> above;      // the pieces of the band above, if it ends where this one starts
    std::size_t nAboveFirst = 0;  // where they are in out
    std::size_t next = 0;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const LONG top = edges[e];
        const LONG bottom = edges[e + 1];
        std::erase_if(active, [top](const RECT& rc) { return rc.bottom <= top; });
        for (; next < byTop.size() && byTop[next].top <= top; ++next) active.push_back(byTop[next]);
        spans.clear();
        for (const RECT& rc : active) spans.push_back({rc.left, rc.right});
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
        std::size_t nMerged = 0;
        for (const Span& span : spans) {
            if (nMerged > 0 && span.left <= spans[nMerged - 1].right) {
                spans[nMerged - 1].right = std::max(spans[nMerged - 1].right, span.right);
            } else {
                spans[nMerged++] = span;
            }
        }
        spans.resize(nMerged);
        if (!spans.empty() && spans == above) {
            for (std::size_t i = 0; i < spans.size(); ++i) out[nAboveFirst + i].bottom = bottom;
            continue;
        }
        nAboveFirst = out.size();
        for (const Span& span : spans) out.push_back(RECT{span.left, top, span.right, bottom});
        above.swap(spans);
    }
    return out;
}

// The rectangles fall into groups that overlap among themselves, found by a
// sweep from the top; a group of one goes out as it is.
std::vector<RECT> DisjointUnion(const std::vector<RECT>& rects) {
    std::vector<RECT> byTop;
    for (const RECT& rc : rects) {
        if (rc.left < rc.right && rc.top < rc.bottom) byTop.push_back(rc);
    }
    std::sort(byTop.begin(), byTop.end(), ByTop);
    std::vector<std::size_t> group(byTop.size());
    std::iota(group.begin(), group.end(), std::size_t(0));
    const auto root = [&](std::size_t i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    std::vector<std::size_t> active;  // the rectangles that reach below the current top
    for (std::size_t i = 0; i < byTop.size(); ++i) {
        const RECT& rc = byTop[i];
        std::erase_if(active, [&](std::size_t j) { return byTop[j].bottom <= rc.top; });
        for (const std::size_t j : active) {
            if (byTop[j].left < rc.right && rc.left < byTop[j].right) group[root(j)] = root(i);
        }
        active.push_back(i);
    }

    std::vector<std::size_t> order(byTop.size());
    for (std::size_t i = 0; i < byTop.size(); ++i) group[i] = root(i);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return group[a] < group[b]; });
    std::vector<RECT> out;
    out.reserve(byTop.size());
    for (std::size_t first = 0, last = 0; first < order.size(); first = last) {
        for (last = first + 1; last < order.size() && group[order[last]] == group[order[first]];) ++last;
        if (last - first == 1) {
            out.push_back(byTop[order[first]]);
            continue;
        }
        std::vector<RECT> overlapping;
        for (std::size_t k = first; k < last; ++k) overlapping.push_back(byTop[order[k]]);
        const std::vector<RECT> banded = BandedUnion(overlapping);
        out.insert(out.end(), banded.begin(), banded.end());
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RECT& a, const RECT& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    return out;
}
