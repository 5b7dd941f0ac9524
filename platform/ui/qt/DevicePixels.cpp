/*
 * Maps the painter's coordinates to device pixels and draws there, all from the painter's
 * deviceTransform. Rects are converted first, then drawn inside a CDevicePixelScope.
 */
#include "platform/ui/qt/DevicePixels.h"

#include <algorithm>
#include <cmath>

qreal DeviceScale(const QPainter& painter) { return painter.deviceTransform().m11(); }

QRect DeviceRect(const QPainter& painter, const QRectF& rect) {
    // Edges are rounded, not sizes, so rects that touch still touch. At 1.5, x 1 to 2 maps to 1.5
    // to 3 and gives pixel 2 alone; the 1 is subtracted because QRect's corner is inclusive.
    const QRectF device = painter.deviceTransform().mapRect(rect);
    return QRect(QPoint(qRound(device.left()), qRound(device.top())),
                 QPoint(qRound(device.right()) - 1, qRound(device.bottom()) - 1));
}

int DeviceLineWidth(const QPainter& painter) {
    // A little slack, so that a scale of 2 computed as 1.9999 still gives 2.
    return std::max(1, int(std::floor(DeviceScale(painter) + 1e-6)));
}

QRect DeviceLine(const QPainter& painter, const QRectF& rect) {
    const int nWidth = DeviceLineWidth(painter);
    QRect line = DeviceRect(painter, rect);
    // A square rect counts as a horizontal line.
    if (rect.height() <= rect.width()) {
        line.setHeight(nWidth);
    } else {
        line.setWidth(nWidth);
    }
    return line;
}

void DrawMagnified(QPainter& painter, const QRect& rcDevice, const QImage& image, int nTimes) {
    const QImage scaled = image.scaled(image.size() * nTimes, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Halves rounded down: QPoint's division rounds half up, a pixel off.
    const QPoint at =
        rcDevice.topLeft() + QPoint((rcDevice.width() - scaled.width()) / 2, (rcDevice.height() - scaled.height()) / 2);
    const CDevicePixelScope devicePixels(painter);
    painter.drawImage(at, scaled);
}

CDevicePixelScope::CDevicePixelScope(QPainter& painter) : m_painter(painter) {
    m_painter.save();
    // deviceTransform is the world transform followed by the painter's other mappings. This
    // product is the inverse of those others, so that together they cancel to one unit per device
    // pixel.
    m_painter.setWorldTransform(m_painter.deviceTransform().inverted() * m_painter.worldTransform());
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

CDevicePixelScope::~CDevicePixelScope() { m_painter.restore(); }
