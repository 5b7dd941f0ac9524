#include "platform/raster/DrawBatch.h"

#include <algorithm>
#include <new>
#include <numeric>

#include "platform/SpareRoom.h"
#include "platform/raster/BandRunner.h"
#include "platform/raster/BandSizes.h"
#include "platform/raster/Blit.h"

namespace {
// How many operations ahead a band's drawing asks for the next ones.
constexpr std::size_t kPrefetchAhead = 8;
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
    pixels_ += op.box().intersected(Box::of(surface)).area();
}

namespace {
// Does op on target, whose pixel (0, 0) is the surface's (x0, y0).
template <class Operation>
void runOn(const Surface& target, std::int64_t x0, std::int64_t y0, const Operation& op) {
    if (op.spans == nullptr) {
        fillRect(target, op.left - x0, op.top - y0, op.width, op.height, op.paint.brush);
    } else {
        drawEllipse(target, *op.spans, op.left - x0, op.top - y0, op.paint, x0, y0);
    }
}

Surface part(const Surface& surface, const RECT& rc) {
    return Surface{surface.bits + std::ptrdiff_t(rc.top) * surface.stride + rc.left, int(rc.right - rc.left),
                   int(rc.bottom - rc.top), surface.stride};
}

Surface rowsOf(const Surface& surface, int y0, int y1) {
    return Surface{surface.bits + std::ptrdiff_t(y0) * surface.stride, surface.width, y1 - y0, surface.stride};
}

// A fill that covers every pixel of rc: nothing drawn there before it shows.
template <class Operation>
bool paintsOver(const Operation& op, const RECT& rc) {
    return op.spans == nullptr && op.box().contains(Box::of(rc));
}
}  // namespace

void DrawBatch::run(const Surface& surface, const std::vector<RECT>* clip, const AfterBand& afterBand,
                    std::int64_t extraPixels) {
    if (surface.bits != nullptr && (!ops_.empty() || afterBand)) {
        execute(surface, plan(surface, clip, bool(afterBand), extraPixels), clip, afterBand);
    }
    clear();
}

bool DrawBatch::show(const Surface& surface, const Box& part, const AfterBand& afterBand, std::int64_t extraPixels) {
    const Box shownPart = part.intersected(Box::of(surface));
    const std::int64_t nBytes = (Box::of(surface).area() + shownPart.area()) * std::int64_t(sizeof(std::uint32_t));
    if (surface.bits == nullptr || !exceedsCache(nBytes)) return false;
    Plan shown = plan(surface, nullptr, true, extraPixels);
    if (!shown.sorted || !(shown.buffered || prepareBandBuffers(surface, shown.bandRows, shown.threads))) return false;
    shown.buffered = true;
    shown.keepsSurface = true;
    shown.shownPart = shownPart;
    execute(surface, shown, nullptr, afterBand);
    shown_ = true;
    // What a larger batch left behind goes back now, as after run(): the
    // operations wait for the next fill, which may be frames away.
    if (ops_.capacity() > 4 * ops_.size() + 1024) ops_.shrink_to_fit();
    GiveBackSpareRoom(bandEntries_, bandEntries_.size());
    return true;
}

void DrawBatch::buryUnder(const Surface& surface, const Box& box) {
    const Box all = Box::of(surface);
    const Box inside = box.intersected(all);
    if (inside.isEmpty()) {
        run(surface);
        return;
    }
    std::vector<RECT> around;  // by top edges
    for (const Box& strip :
         {Box{0, 0, all.right, inside.top}, Box{0, inside.top, inside.left, inside.bottom},
          Box{inside.right, inside.top, all.right, inside.bottom}, Box{0, inside.bottom, all.right, all.bottom}}) {
        if (!strip.isEmpty()) around.push_back(strip.toRect());
    }
    if (around.empty()) {
        clear();
    } else {
        run(surface, &around);
    }
}

DrawBatch::Plan DrawBatch::plan(const Surface& surface, const std::vector<RECT>* clip, bool withAfterBand,
                                std::int64_t extraPixels) {
    const Plan onePass{surface.height, 1, false, false};
    // A single operation, as a DC on the caller's pixels draws, gains
    // nothing from bands; nor can the bands be had without their memory.
    if (clip == nullptr && ops_.size() <= 1 && !withAfterBand) return onePass;
    const int bandRows = bandRowsFor(surface.width);
    try {
        sortIntoBands(surface, bandRows);
        if (clip != nullptr) sortClipIntoBands(surface, bandRows, *clip);
    } catch (const std::bad_alloc&) {
        return onePass;
    }
    std::int64_t work = pixels_;
    if (clip != nullptr) {
        std::int64_t clipPixels = 0;
        for (const RECT& rc : pieces_) clipPixels += Box::of(rc).area();
        // Operations cover much more than the clip when it is small;
        // overlaps within it cost a second pass at most.
        work = std::min(work, 2 * clipPixels);
    }
    Plan banded{bandRows, threadsFor(work + extraPixels), true, false};
    // A buffer goes out whole, and a clipped run may change only its pieces.
    // Drawn in place, a surface that stays in the cache needs no buffers.
    const std::int64_t nBytes = std::int64_t(surface.height) * surface.stride * std::int64_t(sizeof(std::uint32_t));
    banded.buffered = clip == nullptr && exceedsCache(nBytes) && prepareBandBuffers(surface, bandRows, banded.threads);
    return banded;
}

void DrawBatch::execute(const Surface& surface, const Plan& plan, const std::vector<RECT>* clip,
                        const AfterBand& afterBand) {
    forEachBand(surface.height, plan.bandRows, plan.threads, [&](int worker, int y0, int y1) {
        const RECT whole{0, y0, surface.width, y1};
        // What of the band must come out right: a shown band only its part.
        const Box wanted = plan.keepsSurface ? plan.shownPart.intersected(Box::of(whole)) : Box::of(whole);
        if (wanted.isEmpty()) return;
        const BandWork work = workOf(plan, std::size_t(y0 / plan.bandRows), clip, whole);
        const Surface band = rowsOf(surface, y0, y1);
        const bool bFresh = work.first < work.last && paintsOver(ops_[work.at(work.first)], wanted.toRect());
        Surface pixels = band;
        if (plan.keepsSurface || (plan.buffered && bFresh)) {
            pixels = Surface{bandBuffers_[std::size_t(worker)].data(), band.width, band.height, band.width};
        }
        if (plan.keepsSurface && !bFresh) {
            copyRect(pixels, wanted.left, wanted.top - y0, wanted.width(), wanted.height(), band, wanted.left,
                     wanted.top - y0);
        }
        drawBand(pixels, y0, work);
        const bool bWriteOut = pixels.bits != band.bits && !plan.keepsSurface;
        if (bWriteOut) streamRect(band, 0, 0, band.width, band.height, pixels, 0, 0);
        if (afterBand) afterBand(y0, y1, pixels);
    });
}

DrawBatch::BandWork DrawBatch::workOf(const Plan& plan, std::size_t b, const std::vector<RECT>* clip,
                                      const RECT& whole) const {
    BandWork work{nullptr, 0, ops_.size(), &whole, &whole + 1};
    if (plan.sorted) {
        work.entries = bandEntries_.data();
        work.first = bandOffsets_[b];
        work.last = bandOffsets_[b + 1];
    }
    if (clip != nullptr) {
        work.firstPiece = plan.sorted ? pieces_.data() + pieceOffsets_[b] : clip->data();
        work.lastPiece = plan.sorted ? pieces_.data() + pieceOffsets_[b + 1] : clip->data() + clip->size();
    }
    return work;
}

void DrawBatch::drawBand(const Surface& pixels, int y0, const BandWork& work) const {
    const RECT bounds{0, y0, pixels.width, y0 + pixels.height};
    for (const RECT* piece = work.firstPiece; piece != work.lastPiece; ++piece) {
        RECT rc;
        if (!IntersectRect(&rc, piece, &bounds)) continue;
        const Surface target = part(pixels, RECT{rc.left, rc.top - y0, rc.right, rc.bottom - y0});
        const Box box = Box::of(rc);
        for (std::size_t i = work.first; i < work.last; ++i) {
            // A band's operations lie anywhere in the batch; fetching the
            // later ones early hides the wait for them.
            if (work.entries != nullptr && i + kPrefetchAhead < work.last) {
                __builtin_prefetch(&ops_[work.entries[i + kPrefetchAhead]]);
            }
            const Operation& op = ops_[work.at(i)];
            if (op.box().intersects(box)) runOn(target, rc.left, rc.top, op);
        }
    }
}

bool DrawBatch::prepareBandBuffers(const Surface& surface, int bandRows, int threads) {
    const std::size_t nPixels = std::size_t(bandRows) * std::size_t(surface.width);
    try {
        bandBuffers_.resize(std::size_t(threads));
        for (std::vector<std::uint32_t>& buffer : bandBuffers_) buffer.resize(nPixels);
    } catch (const std::bad_alloc&) {
        std::vector<std::vector<std::uint32_t>>().swap(bandBuffers_);
        return false;
    }
    return true;
}

template <class Visit>
void DrawBatch::forBandsOf(const Surface& surface, int bandRows, const Operation& op, Visit visit) {
    const Box on = op.box().intersected(Box::of(surface));
    if (on.isEmpty()) return;
    for (std::int64_t band = on.top / bandRows; band <= (on.bottom - 1) / bandRows; ++band) visit(std::size_t(band));
}

// A counting sort: how many operations each band has, where each band's
// run therefore starts, then the indices in place.
void DrawBatch::sortIntoBands(const Surface& surface, int bandRows) {
    const std::size_t bands = std::size_t((surface.height + bandRows - 1) / bandRows);
    bandOffsets_.assign(bands + 1, 0);
    for (const Operation& op : ops_) forBandsOf(surface, bandRows, op, [&](std::size_t b) { ++bandOffsets_[b + 1]; });
    std::partial_sum(bandOffsets_.begin(), bandOffsets_.end(), bandOffsets_.begin());
    bandEntries_.resize(bandOffsets_.back());
    // While the indices go in, a band's offset is its next free place; at
    // the end it is where the next band starts.
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        forBandsOf(surface, bandRows, ops_[i],
                   [&](std::size_t b) { bandEntries_[bandOffsets_[b]++] = std::uint32_t(i); });
    }
    std::move_backward(bandOffsets_.begin(), bandOffsets_.end() - 1, bandOffsets_.end());
    bandOffsets_[0] = 0;
}

void DrawBatch::sortClipIntoBands(const Surface& surface, int bandRows, const std::vector<RECT>& clip) {
    const std::size_t bands = std::size_t((surface.height + bandRows - 1) / bandRows);
    const RECT bounds{0, 0, surface.width, surface.height};
    pieceOffsets_.assign(bands + 1, 0);
    pieces_.clear();
    // The clip comes by top edges, but a tall rectangle reaches into bands
    // that later ones start in: cut first, then sort the pieces by band.
    for (const RECT& whole : clip) {
        RECT rc;
        if (!IntersectRect(&rc, &whole, &bounds)) continue;
        for (LONG top = rc.top; top < rc.bottom;) {
            const LONG bandEnd = (top / bandRows + 1) * bandRows;
            const LONG bottom = std::min(rc.bottom, bandEnd);
            pieces_.push_back(RECT{rc.left, top, rc.right, bottom});
            ++pieceOffsets_[std::size_t(top / bandRows) + 1];
            top = bottom;
        }
    }
    std::stable_sort(pieces_.begin(), pieces_.end(),
                     [&](const RECT& a, const RECT& b) { return a.top / bandRows < b.top / bandRows; });
    std::partial_sum(pieceOffsets_.begin(), pieceOffsets_.end(), pieceOffsets_.begin());
}

void DrawBatch::clear() {
    GiveBackSpareRoom(ops_, ops_.size());
    GiveBackSpareRoom(bandEntries_, bandEntries_.size());
    GiveBackSpareRoom(pieces_, pieces_.size());
    ops_.clear();
    bandEntries_.clear();
    pieces_.clear();
    pixels_ = 0;
    shown_ = false;
    spans_.trim();
}
