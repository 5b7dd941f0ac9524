#include "platform/raster/DrawBatch.h"

#include <algorithm>
#include <new>

#include "platform/SpareRoom.h"
#include "platform/raster/BandRunner.h"
#include "platform/raster/BandSizes.h"
#include "platform/raster/Blit.h"

namespace {

// How many operations ahead a band's drawing asks for the next ones.
constexpr std::size_t kPrefetchAhead = 8;

// The rows [first, last) of [top, top + height) that lie on the surface.
std::pair<std::int64_t, std::int64_t> rowsOn(const Surface& surface, std::int64_t top, std::int64_t height) {
    return {std::max<std::int64_t>(top, 0), std::min<std::int64_t>(top + height, surface.height)};
}

std::int64_t pixelsOn(const Surface& surface, std::int64_t left, std::int64_t top, std::int64_t width,
                      std::int64_t height) {
    const auto [y0, y1] = rowsOn(surface, top, height);
    const std::int64_t x0 = std::max<std::int64_t>(left, 0);
    const std::int64_t x1 = std::min<std::int64_t>(left + width, surface.width);
    return y1 > y0 && x1 > x0 ? (y1 - y0) * (x1 - x0) : 0;
}

}  // namespace

void DrawBatch::addFill(const Surface& surface, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                        std::uint32_t pixel) {
    EllipsePaint paint;
    paint.brush = pixel;
    add(surface, {x, y, width, height, nullptr, paint});
}

void DrawBatch::addEllipse(const Surface& surface, int width, int height, std::int64_t left, std::int64_t top,
                           const EllipsePaint& paint) {
    add(surface, {left, top, width, height, &spans_.spans(width, height), paint});
}

void DrawBatch::add(const Surface& surface, const Operation& op) {
    ops_.push_back(op);
    pixels_ += pixelsOn(surface, op.left, op.top, op.width, op.height);
}

namespace {
// Does op on target, whose pixel (0, 0) is the surface's (x0, y0).
template <class Operation>
void runOn(const Surface& target, std::int64_t x0, std::int64_t y0, const Operation& op) {
    if (op.spans == nullptr) {
        fillRect(target, op.left - x0, op.top - y0, op.width, op.height, op.paint.brush);
    } else {
        drawEllipse(target, *op.spans, op.left - x0, op.top - y0, op.paint);
    }
}

Surface part(const Surface& surface, const RECT& rc) {
    return Surface{surface.bits + std::ptrdiff_t(rc.top) * surface.stride + rc.left, int(rc.right - rc.left),
                   int(rc.bottom - rc.top), surface.stride};
}

template <class Operation>
bool touches(const Operation& op, const RECT& rc) {
    return op.left < rc.right && op.left + op.width > rc.left && op.top < rc.bottom && op.top + op.height > rc.top;
}

Surface rowsOf(const Surface& surface, int y0, int y1) {
    return Surface{surface.bits + std::ptrdiff_t(y0) * surface.stride, surface.width, y1 - y0, surface.stride};
}

// A fill that covers every pixel of the band, whose first row is the
// surface's row y0: nothing drawn there before it shows.
template <class Operation>
bool paintsOver(const Operation& op, const Surface& band, int y0) {
    return op.spans == nullptr && op.left <= 0 && op.left + op.width >= band.width && op.top <= y0 &&
           op.top + op.height >= y0 + band.height;
}

RECT onSurface(const Surface& surface, const RECT& rc) {
    return RECT{std::max<LONG>(rc.left, 0), std::max<LONG>(rc.top, 0), std::min<LONG>(rc.right, surface.width),
                std::min<LONG>(rc.bottom, surface.height)};
}
}  // namespace

void DrawBatch::run(const Surface& surface, const std::vector<RECT>* clip, const AfterBand& afterBand,
                    std::int64_t extraPixels) {
    if (surface.bits == nullptr || (ops_.empty() && !afterBand)) {
        clear();
        return;
    }
    if (clip != nullptr) {
        runClipped(surface, *clip, afterBand, extraPixels);
        clear();
        return;
    }
    const int bandRows = bandRowsFor(surface.width);
    // A single operation, as a DC on the caller's pixels draws, gains
    // nothing from bands; nor can the bands be had without their memory.
    bool bBanded = ops_.size() > 1 || afterBand;
    if (bBanded) {
        try {
            sortIntoBands(surface, bandRows);
        } catch (const std::bad_alloc&) {
            bBanded = false;
        }
    }
    if (!bBanded) {
        for (const Operation& op : ops_) runOn(surface, 0, 0, op);
        if (afterBand) afterBand(0, surface.height, surface);
        clear();
        return;
    }
    const int threads = threadsFor(pixels_ + extraPixels);
    const bool bBuffered = prepareBandBuffers(surface, bandRows, threads);
    forEachBand(surface.height, bandRows, threads, [&](int worker, int y0, int y1) {
        const Surface band = rowsOf(surface, y0, y1);
        const std::size_t b = std::size_t(y0 / bandRows);
        std::size_t i = b > 0 ? bandEnds_[b - 1] : 0;
        const std::size_t end = bandEnds_[b];
        Surface pixels = band;
        if (bBuffered && i < end && paintsOver(ops_[bandEntries_[i]], band, y0)) {
            pixels = Surface{bandBuffers_[std::size_t(worker)].data(), band.width, band.height, band.width};
        }
        for (; i < end; ++i) {
            // A band's operations lie anywhere in the batch; fetching the
            // later ones early hides the wait for them.
            if (i + kPrefetchAhead < end) __builtin_prefetch(&ops_[bandEntries_[i + kPrefetchAhead]]);
            runOn(pixels, 0, y0, ops_[bandEntries_[i]]);
        }
        if (pixels.bits != band.bits) streamRect(band, 0, 0, band.width, band.height, pixels, 0, 0);
        if (afterBand) afterBand(y0, y1, pixels);
    });
    clear();
}

bool DrawBatch::prepareBandBuffers(const Surface& surface, int bandRows, int threads) {
    const std::size_t nPixels = std::size_t(bandRows) * std::size_t(surface.width);
    if (!exceedsCache(std::int64_t(surface.height) * surface.stride * std::int64_t(sizeof(std::uint32_t)))) {
        std::vector<std::vector<std::uint32_t>>().swap(bandBuffers_);
        return false;
    }
    try {
        bandBuffers_.resize(std::size_t(threads));
        for (std::vector<std::uint32_t>& buffer : bandBuffers_) buffer.resize(nPixels);
    } catch (const std::bad_alloc&) {
        std::vector<std::vector<std::uint32_t>>().swap(bandBuffers_);
        return false;
    }
    return true;
}

void DrawBatch::runClipped(const Surface& surface, const std::vector<RECT>& clip, const AfterBand& afterBand,
                           std::int64_t extraPixels) {
    const int bandRows = bandRowsFor(surface.width);
    try {
        sortIntoBands(surface, bandRows);
        sortClipIntoBands(surface, bandRows, clip);
    } catch (const std::bad_alloc&) {
        // Without the bands' memory: every piece takes every operation.
        for (const RECT& whole : clip) {
            const RECT rc = onSurface(surface, whole);
            if (rc.right <= rc.left || rc.bottom <= rc.top) continue;
            for (const Operation& op : ops_) {
                if (touches(op, rc)) runOn(part(surface, rc), rc.left, rc.top, op);
            }
        }
        if (afterBand) afterBand(0, surface.height, surface);
        return;
    }
    std::int64_t clipPixels = 0;
    for (const RECT& rc : pieces_) clipPixels += std::int64_t(rc.right - rc.left) * (rc.bottom - rc.top);
    // Operations cover much more than the clip when it is small; overlaps
    // within it cost a second pass at most.
    const std::int64_t work = std::min(pixels_, 2 * clipPixels) + extraPixels;
    forEachBand(surface.height, bandRows, threadsFor(work), [&](int /*worker*/, int y0, int y1) {
        const std::size_t b = std::size_t(y0 / bandRows);
        const std::size_t firstOp = b > 0 ? bandEnds_[b - 1] : 0;
        for (std::size_t p = b > 0 ? pieceEnds_[b - 1] : 0; p < pieceEnds_[b]; ++p) {
            const RECT& rc = pieces_[p];
            const Surface target = part(surface, rc);
            for (std::size_t i = firstOp; i < bandEnds_[b]; ++i) {
                const Operation& op = ops_[bandEntries_[i]];
                if (touches(op, rc)) runOn(target, rc.left, rc.top, op);
            }
        }
        if (afterBand) afterBand(y0, y1, rowsOf(surface, y0, y1));
    });
}

void DrawBatch::sortClipIntoBands(const Surface& surface, int bandRows, const std::vector<RECT>& clip) {
    const std::size_t bands = std::size_t((surface.height + bandRows - 1) / bandRows);
    pieceEnds_.assign(bands, 0);
    pieces_.clear();
    // The clip comes by top edges, but a tall rectangle reaches into bands
    // that later ones start in: cut first, then sort the pieces by band.
    for (const RECT& whole : clip) {
        const RECT rc = onSurface(surface, whole);
        if (rc.right <= rc.left || rc.bottom <= rc.top) continue;
        for (LONG top = rc.top; top < rc.bottom;) {
            const LONG bandEnd = (top / bandRows + 1) * bandRows;
            const LONG bottom = std::min(rc.bottom, bandEnd);
            pieces_.push_back(RECT{rc.left, top, rc.right, bottom});
            ++pieceEnds_[std::size_t(top / bandRows)];
            top = bottom;
        }
    }
    std::stable_sort(pieces_.begin(), pieces_.end(),
                     [&](const RECT& a, const RECT& b) { return a.top / bandRows < b.top / bandRows; });
    std::size_t end = 0;
    for (std::size_t& n : pieceEnds_) n = end += n;
}

template <class Visit>
void DrawBatch::forBandsOf(const Surface& surface, int bandRows, const Operation& op, Visit visit) {
    const auto [y0, y1] = rowsOn(surface, op.top, op.height);
    if (y1 <= y0) return;
    for (std::int64_t band = y0 / bandRows; band <= (y1 - 1) / bandRows; ++band) visit(std::size_t(band));
}

// A counting sort: how many operations each band has, where each band's
// run therefore starts, then the indices in place.
void DrawBatch::sortIntoBands(const Surface& surface, int bandRows) {
    const std::size_t bands = std::size_t((surface.height + bandRows - 1) / bandRows);
    bandEnds_.assign(bands, 0);
    for (const Operation& op : ops_) forBandsOf(surface, bandRows, op, [&](std::size_t b) { ++bandEnds_[b]; });
    std::size_t start = 0;
    for (std::size_t& end : bandEnds_) {
        const std::size_t count = end;
        end = start;  // for now the next free place of the band
        start += count;
    }
    bandEntries_.resize(start);
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        forBandsOf(surface, bandRows, ops_[i], [&](std::size_t b) { bandEntries_[bandEnds_[b]++] = std::uint32_t(i); });
    }
}

void DrawBatch::clear() {
    GiveBackSpareRoom(ops_, ops_.size());
    GiveBackSpareRoom(bandEntries_, bandEntries_.size());
    GiveBackSpareRoom(pieces_, pieces_.size());
    ops_.clear();
    bandEntries_.clear();
    pieces_.clear();
    pixels_ = 0;
    spans_.trim();
}
