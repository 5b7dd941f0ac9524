// CBarSeparatorStyle: the style of a toolbar's separators, which draws
// each separator's lines on whole device pixels at any scale factor (the
// application's style draws them a pixel and three quarters wide at 1.75,
// two device pixels); all else is the application's style.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QProxyStyle>

class CBarSeparatorStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget) const override;
};
