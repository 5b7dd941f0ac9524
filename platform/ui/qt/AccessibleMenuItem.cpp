/*
 * Presents one menu action to a screen reader, reading the menu and the action afresh on each
 * call, so nothing here needs updating when they change. MenuOf decides which actions qualify and
 * supplies the menu for the constructor. The name and the key binding are both cut from the
 * action's text.
 */
#include "platform/ui/qt/AccessibleMenuItem.h"

#include <QKeySequence>
#include <QStyle>

#include "platform/ui/qt/QtText.h"

namespace {

// Alt and the letter after the first single '&', as Qt's own menu items say
// it; empty without one.
QString Mnemonic(const QString& text) {
    // A doubled '&' is a literal ampersand and is skipped as a pair: "Save && E&xit" gives Alt+X.
    // The bound leaves out a trailing '&', which has no letter after it.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return QKeySequence(Qt::ALT | text[i + 1].toUpper().unicode()).toString();
        ++i;
    }
    return {};
}

}  // namespace

CAccessibleMenuItem::CAccessibleMenuItem(QMenu* pMenu, QAction* pAction) : m_pMenu(pMenu), m_pAction(pAction) {}

QMenu* CAccessibleMenuItem::MenuOf(const QAction* pAction) {
    if (pAction->isSeparator() || pAction->menu() != nullptr) return nullptr;
    for (QObject* pObject : pAction->associatedObjects()) {
        // The objects of an action can include toolbars; the first menu among them is taken.
        if (auto* pMenu = qobject_cast<QMenu*>(pObject)) return pMenu;
    }
    return nullptr;
}

// Both pointers turn null when their object is deleted. The methods that read the text, place or
// state dereference them unchecked, so this must hold first.
bool CAccessibleMenuItem::isValid() const { return m_pMenu != nullptr && m_pAction != nullptr; }

QObject* CAccessibleMenuItem::object() const { return m_pAction; }

QAccessibleInterface* CAccessibleMenuItem::parent() const { return QAccessible::queryAccessibleInterface(m_pMenu); }

QString CAccessibleMenuItem::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name: return WithoutMnemonics(m_pAction->text().section(u'\t', 0, 0));
        case QAccessible::Accelerator: return KeyBinding();
        default: return {};
    }
}

QString CAccessibleMenuItem::KeyBinding() const {
    const QString text = m_pAction->text();
    const qsizetype nTab = text.indexOf(u'\t');
    // "&Open\tCtrl+O" gives Ctrl+O, and "&Open" alone gives Alt+O. A tab with nothing after it
    // gives an empty binding, not the mnemonic.
    return nTab >= 0 ? text.mid(nTab + 1) : Mnemonic(text);
}

QRect CAccessibleMenuItem::rect() const {
    return m_pMenu->actionGeometry(m_pAction).translated(m_pMenu->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role CAccessibleMenuItem::role() const {
    return m_pAction->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
}

QAccessible::State CAccessibleMenuItem::state() const {
    QAccessible::State state;
    state.invisible = !m_pMenu->isVisible() || !m_pAction->isVisible();
    state.focused = m_pMenu->activeAction() == m_pAction;
    state.hotTracked = m_pMenu->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    state.disabled = !m_pAction->isEnabled();
    state.checkable = m_pAction->isCheckable();
    state.checked = m_pAction->isChecked();
    return state;
}

void* CAccessibleMenuItem::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters: the action interface is the second base, so its address differs from that
    // of the object itself.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList CAccessibleMenuItem::actionNames() const { return {pressAction()}; }

void CAccessibleMenuItem::doAction(const QString& actionName) {
    if (actionName == pressAction() && m_pAction->isEnabled()) m_pAction->trigger();
}

QStringList CAccessibleMenuItem::keyBindingsForAction(const QString& actionName) const {
    const QString binding = KeyBinding();
    if (actionName != pressAction() || binding.isEmpty()) return {};
    return {binding};
}
