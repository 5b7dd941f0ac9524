// The drawing that a memory DC has been asked for but not yet done.
//
// Nobody sees a memory DC's pixels until they are read from it (copied out,
// or a pixel asked for), so it may put its fills and ellipses off until
// then and do them all at once: band by band, each band small enough to
// stay in the cache while every operation that touches it is done in the
// order it was asked for, and on several threads when there is much to do.
// Each pixel goes through the same operations in the same order as when
// drawn one at a time, so the result is the same to the bit.
//
// Thread-safety: one thread at a time, as the DC that owns it, a rule of
// ownership with no lock for the analysis to see; run() uses helper threads
// of its own (see BandRunner.h) and returns when they are done.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/WinDef.h"
#include "platform/raster/Box.h"
#include "platform/raster/EllipseRaster.h"
#include "platform/raster/SpanCache.h"
#include "platform/raster/Surface.h"

class DrawBatch {
public:
    // Past this many operations, the DC runs the batch before adding more,
    // so that drawing that is never read keeps to bounded memory.
    static constexpr std::size_t kMaxOperations = 1 << 16;

    // Each adds an operation for surface, the one that run() will be given.
    // Both throw std::bad_alloc when memory runs out, with nothing added.
    void addFill(const Surface& surface, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                 std::uint32_t pixel);
    // A width x height ellipse with its top-left corner at (left, top).
    void addEllipse(const Surface& surface, int width, int height, std::int64_t left, std::int64_t top,
                    const EllipsePaint& paint);

    bool empty() const { return ops_.empty(); }
    std::size_t size() const { return ops_.size(); }

    // The final pixels of the band [y0, y1): row 0 of pixels is the
    // surface's row y0, and they are the surface's own or a copy as good.
    using AfterBand = std::function<void(int y0, int y1, const Surface& pixels)>;

    // Does every operation on surface, then empties the batch. With a clip
    // (disjoint rectangles by their top edges), only the pixels inside it
    // change, each as drawing everything would make it. For each band [y0, y1)
    // of rows, once they are final, calls afterBand(y0, y1, pixels) when
    // given; extraPixels tells how much work that adds, which may make it
    // worth more threads.
    void run(const Surface& surface, const std::vector<RECT>* clip = nullptr, const AfterBand& afterBand = {},
             std::int64_t extraPixels = 0);

    // Hands afterBand the final pixels of part, band by band, as run()
    // does without a clip, but draws every band in a buffer and leaves the
    // surface and the batch as they were: a picture drawn afresh each time
    // and copied out is usually buried by the next one's first fill before
    // anyone reads the surface, and then never has to be written there at
    // all. Bands that part misses are skipped, and in the others only
    // part's pixels are final. False, with nothing done, where the surface
    // and part together fit in the cache, so that the surface is written
    // at the cache's pace and a read later costs no second drawing, or
    // when the buffers cannot be had.
    bool show(const Surface& surface, const Box& part, const AfterBand& afterBand, std::int64_t extraPixels = 0);
    // Shown by show() but not on the surface yet: the operations wait for
    // run() or buryUnder().
    bool isShownOnly() const { return shown_; }
    // A fill of box is about to be added after show(): what of the waiting
    // operations lies outside it goes onto surface now, and the rest, which
    // the fill paints over, is forgotten. The batch is empty after it.
    void buryUnder(const Surface& surface, const Box& box);

private:
    struct Operation {
        std::int64_t left;
        std::int64_t top;
        std::int64_t width;
        std::int64_t height;
        const EllipseSpans* spans;  // null for a fill
        EllipsePaint paint;         // a fill's pixel in paint.brush

        Box box() const { return Box::ofSize(left, top, width, height); }
    };

    // How a run goes about it, chosen before any pixel changes.
    struct Plan {
        int bandRows = 0;
        int threads = 1;
        // Each band has its own list of operations and of clip pieces;
        // otherwise there is one band, which takes every operation and
        // every clip rectangle.
        bool sorted = false;
        // A band that its first operation paints over whole is drawn in its
        // thread's buffer, which the cache keeps, and streamed out when done.
        bool buffered = false;
        // Every band that meets shownPart is drawn in a buffer, from the
        // surface's pixels where its first operation does not paint
        // shownPart's part of it over, and only afterBand sees it.
        bool keepsSurface = false;
        Box shownPart{};
    };

    // What one band draws: the operations from first to last, in order
    // (indices into ops_ through entries, or ops_ itself without), each in
    // each of its pieces.
    struct BandWork {
        const std::uint32_t* entries;
        std::size_t first;
        std::size_t last;
        const RECT* firstPiece;
        const RECT* lastPiece;

        std::size_t at(std::size_t i) const { return entries != nullptr ? entries[i] : i; }
    };

    void add(const Surface& surface, const Operation& op);
    Plan plan(const Surface& surface, const std::vector<RECT>* clip, bool withAfterBand, std::int64_t extraPixels);
    void execute(const Surface& surface, const Plan& plan, const std::vector<RECT>* clip, const AfterBand& afterBand);
    // Band b's work; without a clip, its one piece is whole, the band.
    BandWork workOf(const Plan& plan, std::size_t b, const std::vector<RECT>* clip, const RECT& whole) const;
    // Does the work on pixels, the band's own or a buffer as large, whose
    // row 0 is the surface's row y0.
    void drawBand(const Surface& pixels, int y0, const BandWork& work) const;
    // A buffer of a band for each thread; false without them.
    bool prepareBandBuffers(const Surface& surface, int bandRows, int threads);
    // Calls visit(band) for each band that op touches.
    template <class Visit>
    static void forBandsOf(const Surface& surface, int bandRows, const Operation& op, Visit visit);
    void sortIntoBands(const Surface& surface, int bandRows);
    void sortClipIntoBands(const Surface& surface, int bandRows, const std::vector<RECT>& clip);
    void clear();

    std::vector<Operation> ops_;
    std::int64_t pixels_ = 0;  // the pixels that the operations cover, at most
    SpanCache spans_;
    // The indices of the operations that touch each band, in order, band
    // after band: band b's from bandOffsets_[b] to bandOffsets_[b + 1].
    std::vector<std::uint32_t> bandEntries_;
    std::vector<std::size_t> bandOffsets_;
    // The clip cut at band edges and onto the surface, band after band:
    // band b's from pieceOffsets_[b] to pieceOffsets_[b + 1].
    std::vector<RECT> pieces_;
    std::vector<std::size_t> pieceOffsets_;
    std::vector<std::vector<std::uint32_t>> bandBuffers_;
    // show() has drawn the operations, but the surface lacks them.
    bool shown_ = false;
};
