/*
 * Paints the label of icon-only tool buttons and leaves all other elements to QProxyStyle. The
 * image is picked for the button's state at its own size, the face is shifted if pressed or
 * checked and mapped to device pixels, and DrawMagnified then enlarges the image by a whole
 * factor.
 */
#include "platform/ui/qt/ButtonImageStyle.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <algorithm>
#include <cmath>

#include "platform/ui/qt/DevicePixels.h"

namespace {

// The state's image as the icon gives it at its own size.
QImage ImageOf(const QStyleOptionToolButton& option) {
    const bool bEnabled = (option.state & QStyle::State_Enabled) != 0;
    // Only auto-raise buttons light up under the mouse; below, disabled wins over hot.
    const bool bHot = (option.state & QStyle::State_MouseOver) != 0 && (option.state & QStyle::State_AutoRaise) != 0;
    const QIcon::Mode mode = !bEnabled ? QIcon::Disabled : bHot ? QIcon::Active : QIcon::Normal;
    const QIcon::State state = (option.state & QStyle::State_On) != 0 ? QIcon::On : QIcon::Off;
    // The ratio 1.0 keeps Qt from scaling for the screen, so that DrawMagnified alone enlarges.
    return option.icon.pixmap(option.iconSize, 1.0, mode, state).toImage();
}

}  // namespace

void CButtonImageStyle::drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                                    const QWidget* pWidget) const {
    const auto* pButton = qstyleoption_cast<const QStyleOptionToolButton*>(pOption);
    if (element != CE_ToolButtonLabel || pButton == nullptr || pButton->icon.isNull() ||
        pButton->toolButtonStyle != Qt::ToolButtonIconOnly) {
        QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
        return;
    }
    const QImage image = ImageOf(*pButton);
    // A null image has no width or height, and both are divisors below.
    if (image.isNull()) return;
    QRect rcFace = pButton->rect;
    if ((pButton->state & (State_Sunken | State_On)) != 0) {
        rcFace.translate(pixelMetric(PM_ButtonShiftHorizontal, pOption, pWidget),
                         pixelMetric(PM_ButtonShiftVertical, pOption, pWidget));
    }
    const QRect rcDevice = DeviceRect(*pPainter, rcFace);
    const int nFits = std::min(rcDevice.width() / image.width(), rcDevice.height() / image.height());
    // At scale 2.5 a 16-pixel image on a 40-pixel face would round to 3 times, but 40 / 16 allows
    // 2. A face smaller than the image gives 0, raised to 1.
    const int nTimes = std::max(1, std::min(int(std::lround(DeviceScale(*pPainter))), nFits));
    DrawMagnified(*pPainter, rcDevice, image, nTimes);
}
