// CAccessibleLink: a link control as a screen reader reads it: a link named
// by its caption, whose press action opens its target as a click does.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QAccessibleWidget>

class CLinkCtrl;

class CAccessibleLink : public QAccessibleWidget {
public:
    explicit CAccessibleLink(CLinkCtrl* pLink);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
