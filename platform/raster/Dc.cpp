#include "platform/raster/Dc.h"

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
    delete std::exchange(m_hDC, nullptr);
    return TRUE;
}

BOOL CDC::Attach(HDC dc) {
    if (dc == nullptr || m_hDC != nullptr) return FALSE;
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach() { return std::exchange(m_hDC, nullptr); }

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
    switch (rop) {
        case WHITENESS:
            fillRect(dest, x, y, width, height, kWhitePixel);
            return TRUE;
        case BLACKNESS:
            fillRect(dest, x, y, width, height, kPenPixel);
            return TRUE;
        case SRCCOPY: {
            if (src == nullptr || src->m_hDC == nullptr) return FALSE;
            const Surface from = src->m_hDC->surface();
            if (from.bits == nullptr) return FALSE;
            copyRect(dest, x, y, width, height, from, xSrc, ySrc);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

COLORREF CDC::GetPixel(int x, int y) const {
    if (m_hDC == nullptr) return CLR_INVALID;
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
    const EllipsePaint paint{kPenPixel, brush, pixelFromColor(m_hDC->bkColor),
                             m_hDC->bkMode == OPAQUE, m_hDC->mixMode};
    try {
        drawEllipse(surface, m_hDC->spans.spans(int(width), int(height)), left, top, paint);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}
