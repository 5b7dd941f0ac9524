#include "platform/ui/qt/DeviceFrame.h"

#include <QStyle>

#include "platform/ui/qt/DevicePixels.h"

void DrawDeviceFrame(QPainter& painter, const QWidget& widget, QStyleOptionFrame option, const QBrush& inside) {
    const QRect rcDevice = DeviceRect(painter, widget.rect());
    const int nWidth = DeviceLineWidth(painter);
    const CDevicePixelScope devicePixels(painter);
    if (inside.style() != Qt::NoBrush) painter.fillRect(rcDevice, inside);
    // The style's line, one device pixel wide, nWidth times inward.
    for (int n = 0; n < nWidth; ++n) {
        option.rect = rcDevice.adjusted(n, n, -n, -n);
        widget.style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, &widget);
    }
}
