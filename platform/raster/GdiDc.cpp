/*
 * Builds the two kinds of DC, told apart by whether bitmap is set. A memory DC has waiting
 * operations, which settle() runs; a DC on outside pixels has a list of changed rectangles, which
 * noteDrawn() extends.
 */
#include "platform/raster/GdiDc.h"

#include <memory>
#include <new>

#include "platform/raster/Box.h"

GdiDc::GdiDc(SIZE displaySize) : display(displaySize) {}

GdiDc* GdiDc::createMemory(SIZE display) noexcept {
    std::unique_ptr<GdiDc> dc(new (std::nothrow) GdiDc(display));
    if (!dc || !dc->defaultBrush.CreateSolidBrush(kWhite) || !dc->defaultBitmap.CreateCompatibleBitmap(nullptr, 1, 1)) {
        return nullptr;
    }
    dc->bitmap = &dc->defaultBitmap;
    return dc.release();
}

GdiDc* GdiDc::createOnSurface(const Surface& pixels, SIZE display) noexcept {
    std::unique_ptr<GdiDc> dc(new (std::nothrow) GdiDc(display));
    if (!dc || !dc->defaultBrush.CreateSolidBrush(kWhite)) return nullptr;
    dc->external = pixels;
    return dc.release();
}

bool GdiDc::isMemory() const { return bitmap != nullptr; }

Surface GdiDc::surface() const {
    if (!isMemory()) return external;
    const HBITMAP pixels = bitmap->GetBitmap();
    return pixels != nullptr ? pixels->surface() : Surface{};
}

void GdiDc::settle() {
    // The bitmap and clip in force now apply to the whole batch, so waiting operations must be
    // settled before either changes.
    if (!batch.empty()) batch.run(surface(), clipRects());
}

void GdiDc::noteDrawn(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    if (isMemory()) return;
    // Past this many, one rectangle around them all says as much.
    constexpr std::size_t kMaxDrawn = 4096;
    const Box on = Box::ofSize(x, y, width, height).intersected(Box::of(surface()));
    const auto note = [&](const Box& box) {
        if (!box.isEmpty()) drawn.push_back(box.toRect());
    };
    if (clipped) {
        for (const RECT& rc : clip) note(on.intersected(Box::of(rc)));
    } else {
        note(on);
    }
    // Checked after adding, as one call can add a rectangle for each clip piece. The union may
    // also cover pixels that were not drawn.
    if (drawn.size() > kMaxDrawn) {
        RECT all = drawn.front();
        for (const RECT& rc : drawn) UnionRect(&all, &all, &rc);
        drawn.assign(1, all);
    }
}
