// CHeaderSectionStyle: the style of a list's header, which draws each
// section's face with its lines on whole device pixels at any scale factor
// (the application's style draws them a pixel and a half wide at 1.5, one
// device pixel or two); all else is the application's style.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QProxyStyle>

class CHeaderSectionStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget) const override;
};
