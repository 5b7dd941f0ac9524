#include "platform/raster/Dc.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "platform/raster/Blit.h"
#include "platform/raster/EllipseRaster.h"
#include "platform/raster/GdiDc.h"
#include "platform/raster/MixMode.h"
#include "platform/raster/PixelFormat.h"

namespace {

constexpr std::uint32_t kPenPixel = pixelFromColor(RGB(0, 0, 0));
constexpr std::uint32_t kWhitePixel = pixelFromColor(RGB(255, 255, 255));

bool isBkMode(int mode) { return mode == TRANSPARENT || mode == OPAQUE; }

bool onSurface(const Surface& surface, int x, int y) {
    return surface.bits != nullptr && x >= 0 && y >= 0 && x < surface.width && y < surface.height;
}

// A memory DC keeps its drawing for when its pixels are read; a DC on the
// caller's pixels, which the caller may read at any time, draws at once.
// add throws std::bad_alloc when memory runs out, having added nothing.
template <class Add>
void draw(GdiDc& dc, Add add) {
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

// Copies src's pixels as its batch finishes them, band by band, while each
// band is still in the cache. Pixels shared with dest are copied only once
// everything is drawn, in the order that overlap needs.
void copySettled(GdiDc& src, const Surface& from, const Surface& dest, std::int64_t x, std::int64_t y,
                 std::int64_t width, std::int64_t height, std::int64_t xSrc, std::int64_t ySrc) {
    if (sharePixels(from, dest)) {
        src.settle();
        copyRect(dest, x, y, width, height, from, xSrc, ySrc);
        return;
    }
    const std::int64_t pixels = std::clamp<std::int64_t>(width, 0, from.width) *
                                std::clamp<std::int64_t>(height, 0, from.height);
    src.batch.run(
        from,
        [&](int y0, int y1) {
            const std::int64_t first = std::max<std::int64_t>(ySrc, y0);
            const std::int64_t last = std::min<std::int64_t>(ySrc + height, y1);
            if (last > first) copyRect(dest, x, y + (first - ySrc), width, last - first, from, xSrc, first);
        },
        pixels);
}

}  // namespace

CDC::~CDC() { DeleteDC(); }

BOOL CDC::CreateCompatibleDC(CDC* dc) {
    if (m_hDC != nullptr) return FALSE;
    const SIZE display = dc != nullptr && dc->m_hDC != nullptr ? dc->m_hDC->display : kDefaultDisplay;
    m_hDC = GdiDc::createMemory(display);
    return m_hDC != nullptr;
}

BOOL CDC::AttachSurface(std::uint32_t* bits, int width, int height, int bytesPerLine,
                        SIZE display) {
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
    if (m_hDC == nullptr || !m_hDC->isMemory() || bitmap == nullptr ||
        bitmap->GetBitmap() == nullptr) {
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
            draw(*m_hDC, [&](DrawBatch& batch, const Surface& surface) {
                batch.addFill(surface, x, y, width, height, pixel);
            });
        } catch (const std::bad_alloc&) {
            m_hDC->settle();
            fillRect(dest, x, y, width, height, pixel);
        }
        return TRUE;
    };
    switch (rop) {
        case WHITENESS:
            return fill(kWhitePixel);
        case BLACKNESS:
            return fill(kPenPixel);
        case SRCCOPY: {
            if (src == nullptr || src->m_hDC == nullptr) return FALSE;
            const Surface from = src->m_hDC->surface();
            if (from.bits == nullptr) return FALSE;
            m_hDC->settle();  // what was drawn here before the copy comes first
            copySettled(*src->m_hDC, from, dest, x, y, width, height, xSrc, ySrc);
            return TRUE;
        }
        default:
            return FALSE;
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
    if (right <= 0 || bottom <= 0 || left >= surface.width || top >= surface.height) return TRUE;
    EllipsePaint paint;
    paint.pen = kPenPixel;
    setBrush(paint, *brush);
    paint.background = pixelFromColor(m_hDC->bkColor);
    paint.opaque = m_hDC->bkMode == OPAQUE;
    paint.mixMode = m_hDC->mixMode;
    try {
        draw(*m_hDC, [&](DrawBatch& batch, const Surface& on) {
            batch.addEllipse(on, int(width), int(height), left, top, paint);
        });
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}
