/*
 * Checks a bitmap's size before allocating its pixels, and lends them out as a Surface that does
 * not own them.
 */
#include "platform/raster/GdiBitmap.h"

#include <new>

#include "platform/raster/PixelFormat.h"

GdiBitmap::GdiBitmap(int w, int h)
    : GdiObject(Kind::Bitmap), width(w), height(h), pixels(std::size_t(w) * std::size_t(h), kOpaqueAlpha) {}

GdiBitmap* GdiBitmap::create(int width, int height) noexcept {
    if (width <= 0 || height <= 0) return nullptr;
    // Widened before multiplying, since 65536 x 65536 would overflow an int.
    if (std::int64_t(width) * height > kMaxSurfacePixels) return nullptr;
    try {
        return new GdiBitmap(width, height);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

Surface GdiBitmap::surface() { return Surface{pixels.data(), width, height, width}; }
