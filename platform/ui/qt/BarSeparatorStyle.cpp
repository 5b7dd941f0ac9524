#include "platform/ui/qt/BarSeparatorStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include "platform/ui/qt/DevicePixels.h"

void CBarSeparatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                                       const QWidget* pWidget) const {
    if (element != PE_IndicatorToolBarSeparator) {
        QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
        return;
    }
    // The style paints its lines, a pixel of its own each, on an image whose
    // pixels are DeviceLineWidth device pixels square, magnified whole.
    const QRect rcDevice = DeviceRect(*pPainter, pOption->rect);
    const int nWidth = DeviceLineWidth(*pPainter);
    QImage lines(rcDevice.size() / nWidth, QImage::Format_ARGB32_Premultiplied);
    if (lines.isNull()) return;
    lines.fill(Qt::transparent);
    {
        QPainter linePainter(&lines);
        QStyleOption option = *pOption;
        option.rect = lines.rect();
        QProxyStyle::drawPrimitive(element, &option, &linePainter, pWidget);
    }
    DrawMagnified(*pPainter, rcDevice, lines, nWidth);
}
