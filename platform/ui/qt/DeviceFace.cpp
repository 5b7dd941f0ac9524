#include "platform/ui/qt/DeviceFace.h"

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/ui/qt/DevicePixels.h"

namespace {

// For each of nDevice device pixels along one axis, the device pixel of the
// larger face (a line nLogical pixels in, at fScale) that it shows: its own
// but for the last nWidth, which show the line. The line's middle lies on
// the pixel where it starts rounded down: the line is more than a device
// pixel wide.
std::vector<int> SourcePixels(int nLogical, int nDevice, qreal fScale, int nWidth) {
    const int nLine = int(std::floor(nLogical * fScale));
    std::vector<int> source(static_cast<std::size_t>(nDevice));
    for (int d = 0; d < nDevice; ++d) source[std::size_t(d)] = d < nDevice - nWidth ? d : nLine;
    return source;
}

}  // namespace

void DrawDeviceFace(QPainter& painter, const QRect& rect, const std::function<void(QPainter&, const QRect&)>& paint) {
    const qreal fScale = DeviceScale(painter);
    const int nWidth = DeviceLineWidth(painter);
    // At 1 the style's pixels are the device's. (At 2 too, but its lines
    // may stop a device pixel short of the edge.)
    if (std::abs(fScale - 1.0) < 1e-6 || rect.isEmpty()) {
        paint(painter, rect);
        return;
    }
    const QRect rcDevice = DeviceRect(painter, rect);
    const QSize larger = rect.size() + QSize(1, 1);
    QImage face(int(std::ceil(larger.width() * fScale)), int(std::ceil(larger.height() * fScale)),
                QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(fScale);
    face.fill(Qt::transparent);
    {
        QPainter facePainter(&face);
        paint(facePainter, QRect(QPoint(0, 0), larger));
    }
    const std::vector<int> columns = SourcePixels(rect.width(), rcDevice.width(), fScale, nWidth);
    const std::vector<int> rows = SourcePixels(rect.height(), rcDevice.height(), fScale, nWidth);
    QImage shown(rcDevice.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shown.height(); ++y) {
        const auto* pFrom = reinterpret_cast<const QRgb*>(face.constScanLine(rows[std::size_t(y)]));
        auto* pTo = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) pTo[x] = pFrom[columns[std::size_t(x)]];
    }
    const CDevicePixelScope devicePixels(painter);
    painter.drawImage(rcDevice.topLeft(), shown);
}
