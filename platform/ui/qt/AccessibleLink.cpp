/*
 * Answers from the link control's current state at each call and passes every request it does not
 * handle itself to QAccessibleWidget.
 */
#include "platform/ui/qt/AccessibleLink.h"

#include "platform/ui/qt/LinkCtrl.h"

CAccessibleLink::CAccessibleLink(CLinkCtrl* pLink) : QAccessibleWidget(pLink, QAccessible::Link) {}

QString CAccessibleLink::text(QAccessible::Text t) const {
    const auto* pLink = static_cast<const CLinkCtrl*>(widget());
    switch (t) {
        // An accessible name set on the control wins; the caption stands in when that is empty.
        case QAccessible::Name: return pLink->accessibleName().isEmpty() ? pLink->text() : pLink->accessibleName();
        case QAccessible::Value: return pLink->GetTarget();
        default: return QAccessibleWidget::text(t);
    }
}

QStringList CAccessibleLink::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void CAccessibleLink::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        static_cast<CLinkCtrl*>(widget())->Open();
        // Press ends here, so the base class does not handle it as well.
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
