#include "platform/ui/qt/Accessibility.h"

#include <QAccessible>
#include <QAction>

#include "platform/ui/qt/AccessibleLink.h"
#include "platform/ui/qt/AccessibleMenuItem.h"
#include "platform/ui/qt/LinkCtrl.h"

namespace {

// Qt asks for each class of the object from its own up; our widgets have no
// meta-object of their own, so they are told by their C++ type.
QAccessibleInterface* AccessibleFor(const QString& className, QObject* pObject) {
    if (className == u"QAction") {
        auto* pAction = static_cast<QAction*>(pObject);
        QMenu* pMenu = CAccessibleMenuItem::MenuOf(pAction);
        return pMenu != nullptr ? new CAccessibleMenuItem(pMenu, pAction) : nullptr;
    }
    if (className == u"QLabel") {
        if (auto* pLink = dynamic_cast<CLinkCtrl*>(pObject)) return new CAccessibleLink(pLink);
    }
    return nullptr;
}

}  // namespace

void AfxInstallAccessibility() { QAccessible::installFactory(AccessibleFor); }
