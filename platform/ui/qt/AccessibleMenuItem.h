// CAccessibleMenuItem: a command's menu item as a screen reader reads it.
// Qt's own gives the whole menu text ("New\tCtrl+N") as the name and never
// says that an item is a toggle; this one names the item by the text before
// the tab, gives what follows the tab (the key that the menu shows, bound
// through the accelerators, not the action) as its key binding, and marks an
// item checkable once an update rule has set its check. Qt's bridge to
// AT-SPI (6.4) drops the checkable state and has no role for a check menu
// item, so a toggle's role is a check box: that is what tells a screen
// reader that it can be on or off.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>

class CAccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // pAction is a command in pMenu, without a submenu.
    CAccessibleMenuItem(QMenu* pMenu, QAction* pAction);

    // The menu that holds pAction as a command item, or nullptr.
    static QMenu* MenuOf(const QAction* pAction);

    bool isValid() const override;
    QObject* object() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QString KeyBinding() const;

    QPointer<QMenu> m_pMenu;
    QPointer<QAction> m_pAction;
};
