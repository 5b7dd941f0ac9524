#include "platform/ui/qt/StatusPane.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "platform/ui/qt/DeviceFrame.h"

CStatusPane::CStatusPane(QWidget* pParent) : QLabel(pParent) { setFrameStyle(QFrame::Panel | QFrame::Sunken); }

void CStatusPane::paintEvent(QPaintEvent* /*pEvent*/) {
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    DrawDeviceFrame(painter, *this, option);
    // The text where a framed label puts it: half an 'x' in from the frame.
    const int nIndent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    style()->drawItemText(&painter, contentsRect().adjusted(nIndent, 0, -nIndent, 0),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(), isEnabled(), text(),
                          foregroundRole());
}
