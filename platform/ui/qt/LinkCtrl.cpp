#include "platform/ui/qt/LinkCtrl.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

CLinkCtrl::CLinkCtrl(const QString& caption, QWidget* pParent) : QLabel(caption, pParent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
    setPalette(colours);
}

void CLinkCtrl::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint())) {
        Open();
        return;
    }
    QLabel::mouseReleaseEvent(pEvent);
}

void CLinkCtrl::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Space) {
        Open();
        return;
    }
    QLabel::keyPressEvent(pEvent);
}

void CLinkCtrl::Open() const { QDesktopServices::openUrl(QUrl::fromUserInput(GetTarget())); }
