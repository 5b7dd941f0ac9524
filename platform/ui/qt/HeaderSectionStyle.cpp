/*
 * Sends the face of a header section through DrawDeviceFace, which calls back with the painter and
 * rectangle to use; other elements, and options that are not header options, go straight to the
 * base style.
 */
#include "platform/ui/qt/HeaderSectionStyle.h"

#include <QStyleOptionHeader>

#include "platform/ui/qt/DeviceFace.h"

void CHeaderSectionStyle::drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                                      const QWidget* pWidget) const {
    const auto* pHeader = qstyleoption_cast<const QStyleOptionHeader*>(pOption);
    if (element != CE_HeaderSection || pHeader == nullptr) {
        QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
        return;
    }
    QStyleOptionHeader section = *pHeader;
    DrawDeviceFace(*pPainter, pHeader->rect, [&](QPainter& painter, const QRect& rect) {
        // The caller's option is const, so the adjusted rectangle goes into a copy that keeps the
        // section's other settings.
        section.rect = rect;
        QProxyStyle::drawControl(element, &section, &painter, pWidget);
    });
}
