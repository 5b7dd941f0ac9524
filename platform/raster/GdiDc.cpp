#include "platform/raster/GdiDc.h"

#include <memory>
#include <new>

GdiDc::GdiDc(SIZE displaySize) : display(displaySize) {}

GdiDc* GdiDc::createMemory(SIZE display) noexcept {
    std::unique_ptr<GdiDc> dc(new (std::nothrow) GdiDc(display));
    if (!dc || !dc->defaultBrush.CreateSolidBrush(kWhite) ||
        !dc->defaultBitmap.CreateCompatibleBitmap(nullptr, 1, 1)) {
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
    if (!batch.empty()) batch.run(surface());
}
