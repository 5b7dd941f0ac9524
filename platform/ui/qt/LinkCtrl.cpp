/*
 * Makes a plain label look and act like a link. Mouse and keyboard both end in Open, which has
 * GetTargetUrl turn the target text into a URL at that moment, so a changed target or caption
 * counts from the next opening.
 */
#include "platform/ui/qt/LinkCtrl.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

#include "platform/ui/DocumentFolder.h"
#include "platform/ui/qt/QtText.h"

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
    // With a screen reader on, Qt made this widget's accessible interface
    // while it was still a plain label; the next request makes the link's.
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* pLabel = QAccessible::queryAccessibleInterface(this)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(pLabel));
        }
    }
}

void CLinkCtrl::mouseReleaseEvent(QMouseEvent* pEvent) {
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the rectangle test lets the user drag away to cancel.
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

QUrl CLinkCtrl::GetTargetUrl() const {
    const QString target = GetTarget();
    // "help/index.html" has no scheme and is relative, so it is joined to the document folder. A
    // target with a scheme, an absolute path, or any target when the folder is unknown goes to
    // fromUserInput instead.
    if (QUrl(target).scheme().isEmpty() && QDir::isRelativePath(target)) {
        const std::wstring folder = AfxGetDocumentFolder();
        if (!folder.empty()) return QUrl::fromLocalFile(QDir(ToQString(folder)).filePath(target));
    }
    return QUrl::fromUserInput(target);
}

void CLinkCtrl::Open() const { QDesktopServices::openUrl(GetTargetUrl()); }
