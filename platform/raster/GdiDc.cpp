#include "platform/raster/GdiDc.h"

#include <algorithm>
#include <memory>
#include <new>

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
    if (!batch.empty()) batch.run(surface(), clipRects());
}

void GdiDc::noteDrawn(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    if (isMemory()) return;
    // Past this many, one rectangle around them all says as much.
    constexpr std::size_t kMaxDrawn = 4096;
    const Surface on = surface();
    const auto note = [&](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        x0 = std::max<std::int64_t>(x0, 0);
        y0 = std::max<std::int64_t>(y0, 0);
        x1 = std::min<std::int64_t>(x1, on.width);
        y1 = std::min<std::int64_t>(y1, on.height);
        if (x1 > x0 && y1 > y0) drawn.push_back(RECT{LONG(x0), LONG(y0), LONG(x1), LONG(y1)});
    };
    if (clipped) {
        for (const RECT& rc : clip) {
            note(std::max<std::int64_t>(x, rc.left), std::max<std::int64_t>(y, rc.top),
                 std::min<std::int64_t>(x + width, rc.right), std::min<std::int64_t>(y + height, rc.bottom));
        }
    } else {
        note(x, y, x + width, y + height);
    }
    if (drawn.size() > kMaxDrawn) {
        RECT all = drawn.front();
        for (const RECT& rc : drawn) {
            all = RECT{std::min(all.left, rc.left), std::min(all.top, rc.top), std::max(all.right, rc.right),
                       std::max(all.bottom, rc.bottom)};
        }
        drawn.assign(1, all);
    }
}
