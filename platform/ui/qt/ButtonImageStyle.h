// CButtonImageStyle: the style of a toolbar's buttons, which draws each
// button's image at a whole multiple of its size in device pixels (the
// scale factor rounded, less if the button is too small for it), centred
// on its place and never interpolated; all else is the application's style.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QProxyStyle>

class CButtonImageStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget) const override;
};
