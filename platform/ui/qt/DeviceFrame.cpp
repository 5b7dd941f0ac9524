#include "platform/ui/qt/DeviceFrame.h"

#include <QImage>
#include <QStyle>

#include "platform/ui/qt/DevicePixels.h"

void DrawDeviceFrame(QPainter& painter, const QWidget& widget, QStyleOptionFrame option, const QBrush& inside) {
    const QRect rcDevice = DeviceRect(painter, widget.rect());
    const int nWidth = DeviceLineWidth(painter);
    // The style paints on an image of its own, one pixel of it a device
    // pixel: a style that scales its lines by the factor of the device it
    // paints on (Qt's shaded panels do) would scale them a second time on
    // the widget, to lines of one and a half pixels, blurred.
    QImage lines(rcDevice.size(), QImage::Format_ARGB32_Premultiplied);
    lines.fill(Qt::transparent);
    {
        QPainter linePainter(&lines);
        // The style's line, one device pixel wide, nWidth times inward.
        for (int n = 0; n < nWidth; ++n) {
            option.rect = lines.rect().adjusted(n, n, -n, -n);
            widget.style()->drawControl(QStyle::CE_ShapedFrame, &option, &linePainter, &widget);
        }
    }
    const CDevicePixelScope devicePixels(painter);
    if (inside.style() != Qt::NoBrush) painter.fillRect(rcDevice, inside);
    painter.drawImage(rcDevice.topLeft(), lines);
}
