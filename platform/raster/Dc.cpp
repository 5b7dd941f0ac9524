#include "platform/raster/Dc.h"

#include <cstdint>
#include <new>
#include <utility>

#include "platform/raster/Blit.h"
#include "platform/raster/Box.h"
#include "platform/raster/EllipseRaster.h"
#include "platform/raster/GdiDc.h"
#include "platform/raster/MixMode.h"
#include "platform/raster/PixelFormat.h"

namespace {

constexpr std::uint32_t kPenPixel = pixelFromColor(RGB(0, 0, 0));
constexpr std::uint32_t kWhitePixel = pixelFromColor(RGB(255, 255, 255));

bool isBkMode(int mode) { return mode == TRANSPARENT || mode == OPAQUE; }

bool onSurface(const Surface& surface, int x, int y) {
    const RECT bounds{0, 0, surface.width, surface.height};
    return surface.bits != nullptr && PtInRect(&bounds, POINT{x, y});
}

// A memory DC keeps its drawing for when its pixels are read; a DC on the
// caller's pixels, which the caller may read at any time, draws at once.
// Drawing that a copy has only shown goes onto the surface before anything
// is drawn over it, but for what a fill (fill, when the operation is one)
// is about to paint over. add throws std::bad_alloc when memory runs out,
// having added nothing.
template <class Add>
void draw(GdiDc& dc, const Box* fill, Add add) {
    if (dc.batch.isShownOnly()) {
        if (fill != nullptr) {
            dc.batch.buryUnder(dc.surface(), *fill);
        } else {
            dc.settle();
        }
    }
    if (dc.batch.size() >= DrawBatch::kMaxOperations) dc.settle();
    add(dc.batch, dc.surface());
    if (!dc.isMemory()) dc.settle();
}

bool sharePixels(const Surface& a, const Surface& b) {
    const auto range = [](const Surface& s) {
        const auto begin = reinterpret_cast<std::uintptr_t>(s.bits);
        return std::pair{begin, begin + std::uintptr_t(s.stride * s.height) * sizeof(std::uint32_t)};
    };
    const auto [aBegin, aEnd] = range(a);
    const auto [bBegin, bEnd] = range(b);
    return aBegin < bEnd && bBegin < aEnd;
}

// Calls f(x, y, width, height) for the part of the rectangle in each
// rectangle of clip, or for all of it without one.
template <class F>
void forClipped(const std::vector<RECT>* clip, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                F f) {
    if (clip == nullptr) {
        f(x, y, width, height);
        return;
    }
    const Box whole = Box::ofSize(x, y, width, height);
    for (const RECT& rc : *clip) {
        if (rc.top >= whole.bottom) break;  // by top edges: none further down touches
        const Box part = whole.intersected(Box::of(rc));
        if (!part.isEmpty()) f(part.left, part.top, part.width(), part.height());
    }
}

// copyRect limited to the destination's clip.
void copyClipped(const Surface& dest, const std::vector<RECT>* clip, std::int64_t x, std::int64_t y, std::int64_t width,
                 std::int64_t height, const Surface& from, std::int64_t xSrc, std::int64_t ySrc) {
    forClipped(clip, x, y, width, height, [&](std::int64_t x0, std::int64_t y0, std::int64_t w, std::int64_t h) {
        copyRect(dest, x0, y0, w, h, from, xSrc + (x0 - x), ySrc + (y0 - y));
    });
}

// Copies src's pixels as its batch finishes them, band by band, while each
// band is still in the cache: a frame's changed pieces are more than the
// cache next to a core holds, and copied after all of them were drawn, the
// first were gone from it again. Pixels shared with dest are copied only
// once everything is drawn, in the order that overlap needs.
void copySettled(GdiDc& src, const Surface& from, GdiDc& to, const Surface& dest, std::int64_t x, std::int64_t y,
                 std::int64_t width, std::int64_t height, std::int64_t xSrc, std::int64_t ySrc) {
    const std::vector<RECT>* clip = to.clipRects();
    to.noteDrawn(x, y, width, height);
    if (sharePixels(from, dest)) {
        src.settle();
        if (clip == nullptr) {
            copyRect(dest, x, y, width, height, from, xSrc, ySrc);
            return;
        }
        // Clipped pieces, copied one after the other, could read what an
        // earlier one wrote: copy from a still picture of the source.
        std::vector<std::uint32_t> still(std::size_t(from.width) * std::size_t(from.height));
        const Surface stillSurface{still.data(), from.width, from.height, std::ptrdiff_t(from.width)};
        copyRect(stillSurface, 0, 0, from.width, from.height, from, 0, 0);
        copyClipped(dest, clip, x, y, width, height, stillSurface, xSrc, ySrc);
        return;
    }
    if (clip != nullptr && src.batch.empty()) {
        copyClipped(dest, clip, x, y, width, height, from, xSrc, ySrc);
        return;
    }
    const std::int64_t pixels = Box::ofSize(0, 0, width, height).intersected(Box::of(from)).area();
    const auto copy = exceedsCache(pixels * std::int64_t(sizeof(std::uint32_t))) ? streamRect : copyRect;
    const Box read = Box::ofSize(xSrc, ySrc, width, height);
    const DrawBatch::AfterBand copyBand = [&](int y0, int y1, const Surface& band) {
        const Box part = read.intersected(Box{0, y0, from.width, y1});  // what the band holds
        if (part.isEmpty()) return;
        const std::int64_t xTo = x + (part.left - xSrc);
        const std::int64_t yTo = y + (part.top - ySrc);
        if (clip != nullptr) {
            copyClipped(dest, clip, xTo, yTo, part.width(), part.height(), band, part.left, part.top - y0);
        } else {
            copy(dest, xTo, yTo, part.width(), part.height(), band, part.left, part.top - y0);
        }
    };
    const std::int64_t extraPixels = clip != nullptr ? 0 : pixels;
    if (src.clipRects() == nullptr && !src.batch.empty() && src.batch.show(from, read, copyBand, extraPixels)) return;
    src.batch.run(from, src.clipRects(), copyBand, extraPixels);
}

}  // namespace

CDC::~CDC() { DeleteDC(); }

BOOL CDC::CreateCompatibleDC(CDC* dc) {
    if (m_hDC != nullptr) return FALSE;
    const SIZE display = dc != nullptr && dc->m_hDC != nullptr ? dc->m_hDC->display : kDefaultDisplay;
    m_hDC = GdiDc::createMemory(display);
    return m_hDC != nullptr;
}

BOOL CDC::AttachSurface(std::uint32_t* bits, int width, int height, int bytesPerLine, SIZE display) {
    const int stride = bytesPerLine / int(sizeof(std::uint32_t));
    if (m_hDC != nullptr || bits == nullptr || width <= 0 || height <= 0 ||
        bytesPerLine % int(sizeof(std::uint32_t)) != 0 || stride < width) {
        return FALSE;
    }
    m_hDC = GdiDc::createOnSurface(Surface{bits, width, height, stride}, display);
    return m_hDC != nullptr;
}

BOOL CDC::DeleteDC() {
    if (m_hDC == nullptr) return FALSE;
    m_hDC->settle();  // the bitmap keeps what was drawn on it
    delete std::exchange(m_hDC, nullptr);
    return TRUE;
}

BOOL CDC::Attach(HDC dc) {
    if (dc == nullptr || m_hDC != nullptr) return FALSE;
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach() {
    if (m_hDC != nullptr) m_hDC->settle();
    return std::exchange(m_hDC, nullptr);
}

HDC CDC::GetSafeHdc() const { return m_hDC; }

CBrush* CDC::SelectObject(CBrush* brush) {
    if (m_hDC == nullptr || brush == nullptr || brush->GetBrush() == nullptr) return nullptr;
    return std::exchange(m_hDC->brush, brush);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    if (m_hDC == nullptr || !m_hDC->isMemory() || bitmap == nullptr || bitmap->GetBitmap() == nullptr) {
        return nullptr;
    }
    m_hDC->settle();  // onto the bitmap that was asked for
    return std::exchange(m_hDC->bitmap, bitmap);
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
    if (auto* brush = dynamic_cast<CBrush*>(object)) return SelectObject(brush);
    if (auto* bitmap = dynamic_cast<CBitmap*>(object)) return SelectObject(bitmap);
    return nullptr;
}

int CDC::SetROP2(int mode) {
    if (m_hDC == nullptr || !isMixMode(mode)) return 0;
    return std::exchange(m_hDC->mixMode, mode);
}

int CDC::GetROP2() const { return m_hDC != nullptr ? m_hDC->mixMode : 0; }

int CDC::SetBkMode(int mode) {
    if (m_hDC == nullptr || !isBkMode(mode)) return 0;
    return std::exchange(m_hDC->bkMode, mode);
}

int CDC::GetBkMode() const { return m_hDC != nullptr ? m_hDC->bkMode : 0; }

COLORREF CDC::SetBkColor(COLORREF colour) {
    if (m_hDC == nullptr) return CLR_INVALID;
    return std::exchange(m_hDC->bkColor, colour);
}

COLORREF CDC::GetBkColor() const { return m_hDC != nullptr ? m_hDC->bkColor : CLR_INVALID; }

int CDC::GetDeviceCaps(int index) const {
    if (m_hDC == nullptr) return 0;
    switch (index) {
        case HORZRES: return m_hDC->display.cx;
        case VERTRES: return m_hDC->display.cy;
        default: return 0;
    }
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop) {
    if (m_hDC == nullptr) return FALSE;
    const Surface dest = m_hDC->surface();
    if (dest.bits == nullptr) return FALSE;
    const auto fill = [&](std::uint32_t pixel) {
        try {
            m_hDC->noteDrawn(x, y, width, height);
            const Box box = Box::ofSize(x, y, width, height);
            draw(*m_hDC, &box,
                 [&](DrawBatch& batch, const Surface& surface) { batch.addFill(surface, x, y, width, height, pixel); });
        } catch (const std::bad_alloc&) {
            m_hDC->settle();
            forClipped(m_hDC->clipRects(), x, y, width, height,
                       [&](std::int64_t x0, std::int64_t y0, std::int64_t w, std::int64_t h) {
                           fillRect(dest, x0, y0, w, h, pixel);
                       });
        }
        return TRUE;
    };
    switch (rop) {
        case WHITENESS: return fill(kWhitePixel);
        case BLACKNESS: return fill(kPenPixel);
        case SRCCOPY: {
            if (src == nullptr || src->m_hDC == nullptr) return FALSE;
            const Surface from = src->m_hDC->surface();
            if (from.bits == nullptr) return FALSE;
            m_hDC->settle();  // what was drawn here before the copy comes first
            copySettled(*src->m_hDC, from, *m_hDC, dest, x, y, width, height, xSrc, ySrc);
            return TRUE;
        }
        default: return FALSE;
    }
}

COLORREF CDC::GetPixel(int x, int y) const {
    if (m_hDC == nullptr) return CLR_INVALID;
    m_hDC->settle();
    const Surface surface = m_hDC->surface();
    if (!onSurface(surface, x, y)) return CLR_INVALID;
    return colorFromPixel(surface.bits[y * surface.stride + x]);
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    if (m_hDC == nullptr) return FALSE;
    const Surface surface = m_hDC->surface();
    const HBRUSH brush = m_hDC->brush->GetBrush();
    if (surface.bits == nullptr || brush == nullptr) return FALSE;
    const std::int64_t width = std::int64_t(right) - left;
    const std::int64_t height = std::int64_t(bottom) - top;
    if (width <= 0 || height <= 0) return TRUE;
    if (width > EllipseSpans::kMaxExtent || height > EllipseSpans::kMaxExtent) return FALSE;
    // Wholly off the surface: not worth a span table.
    if (!Box{left, top, right, bottom}.intersects(Box::of(surface))) return TRUE;
    EllipsePaint paint;
    paint.pen = kPenPixel;
    setBrush(paint, *brush);
    paint.background = pixelFromColor(m_hDC->bkColor);
    paint.opaque = m_hDC->bkMode == OPAQUE;
    paint.mixMode = m_hDC->mixMode;
    try {
        m_hDC->noteDrawn(left, top, width, height);
        draw(*m_hDC, nullptr, [&](DrawBatch& batch, const Surface& on) {
            batch.addEllipse(on, int(width), int(height), left, top, paint);
        });
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

void CDC::SelectClipRects(const std::vector<RECT>* rects) {
    if (m_hDC == nullptr) return;
    if (rects == nullptr && !m_hDC->clipped) return;
    m_hDC->settle();  // what was asked for before keeps the clip it had
    m_hDC->clipped = rects != nullptr;
    m_hDC->clip = rects != nullptr ? *rects : std::vector<RECT>{};
}

std::vector<RECT> CDC::TakeDrawnRects() {
    if (m_hDC == nullptr) return {};
    return std::exchange(m_hDC->drawn, {});
}
