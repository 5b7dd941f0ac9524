#include "platform/ui/qt/BackingStorePixels.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include "platform/ui/qt/BandedRegion.h"
#include "platform/ui/qt/RowDisjointGroups.h"

namespace {

// Platforms whose backing store is one image that keeps its pixels from one
// paint to the next; a Wayland one, say, may hand out another buffer each
// time.
bool KeepsOneImage() {
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("xcb") || name == QLatin1String("offscreen");
}

QImage* ImageOf(QBackingStore* pStore) {
    QPaintDevice* pDevice = pStore->paintDevice();
    if (pDevice == nullptr || pDevice->devType() != QInternal::Image) return nullptr;
    return static_cast<QImage*>(pDevice);
}

// The surface's pixels, 0xFFRRGGBB, are the same bits in an opaque 32-bit
// image, premultiplied or not: X11's backing store takes the premultiplied
// one even for an opaque window, so that Qt blends into it faster. A window
// with alpha, though, has every beginPaint clear its image; another format
// or scale would need converting.
bool HoldsSurfacePixels(const QImage& image, const QWindow& window) {
    const QImage::Format format = image.format();
    const bool bOpaque = format == QImage::Format_RGB32 ||
                         (format == QImage::Format_ARGB32_Premultiplied && !window.format().hasAlpha());
    return bOpaque && image.devicePixelRatio() == 1.0;
}

QPoint OffsetInWindow(const QWidget* pWidget) { return pWidget->mapTo(pWidget->window(), QPoint(0, 0)); }

}  // namespace

namespace BackingStorePixels {

std::optional<Surface> Find(QWidget* pWidget) {
    if (pWidget == nullptr || !pWidget->isVisible() || !KeepsOneImage()) return std::nullopt;
    QBackingStore* pStore = pWidget->backingStore();
    if (pStore == nullptr || pWidget->window()->windowHandle() == nullptr) return std::nullopt;
    QImage* pImage = ImageOf(pStore);
    if (pImage == nullptr || !HoldsSurfacePixels(*pImage, *pWidget->window()->windowHandle())) return std::nullopt;
    const QRect rc(OffsetInWindow(pWidget), pWidget->size());
    if (rc.isEmpty() || !pImage->rect().contains(rc) || pImage->bytesPerLine() % 4 != 0) return std::nullopt;
    // Past the cap a surface keeps only the rows that fit and the widget
    // shows the rest white: pixels of its own, as small as the cap says.
    if (std::int64_t(rc.width()) * rc.height() > kMaxSurfacePixels) return std::nullopt;
    const std::ptrdiff_t stride = pImage->bytesPerLine() / 4;
    auto* bits = reinterpret_cast<std::uint32_t*>(pImage->bits()) + rc.y() * stride + rc.x();
    return Surface{bits, rc.width(), rc.height(), stride};
}

std::optional<Surface> Begin(QWidget* pWidget) {
    if (!Find(pWidget)) return std::nullopt;
    pWidget->backingStore()->beginPaint(QRegion(QRect(OffsetInWindow(pWidget), pWidget->size())));
    // Readying may have moved the image.
    const std::optional<Surface> pixels = Find(pWidget);
    if (!pixels) pWidget->backingStore()->endPaint();
    return pixels;
}

void End(QWidget* pWidget, const std::vector<RECT>& changed) {
    QBackingStore* pStore = pWidget->backingStore();
    pStore->endPaint();
    if (changed.empty()) return;
    const QPoint offset = OffsetInWindow(pWidget);
    for (const std::vector<RECT>& group : RowDisjointGroups(changed)) {
        pStore->flush(BandedRegion(group).translated(offset), pWidget->window()->windowHandle());
    }
}

bool PaintsInto(const QPainter& painter, QWidget* pWidget) {
    QBackingStore* pStore = pWidget->backingStore();
    return pStore != nullptr && painter.paintEngine() != nullptr &&
           painter.paintEngine()->paintDevice() == pStore->paintDevice();
}

}  // namespace BackingStorePixels
