// What a dialog does with its controls: finding them by id, taking them
// over into window objects of their own kind, enabling them.
#include <QWidget>

#include "platform/ui/Wnd.h"
#include "platform/ui/qt/NativeWindow.h"

// Looks only at direct children, so a control nested deeper is not found. Children that are not
// widgets, or whose native window has no owner, are skipped; with duplicate ids the first in child
// order wins.
CWnd* CWnd::GetDlgItem(int nID) const {
    const QWidget* pWidget = CNativeWindow::WidgetOf(this);
    if (pWidget == nullptr) return nullptr;
    for (const QObject* pChild : pWidget->children()) {
        const auto* pChildWidget = qobject_cast<const QWidget*>(pChild);
        const CNativeWindow* pNative = pChildWidget != nullptr ? CNativeWindow::FromWidget(pChildWidget) : nullptr;
        CWnd* pWnd = pNative != nullptr ? pNative->GetOwner() : nullptr;
        if (pWnd != nullptr && pWnd->GetDlgCtrlID() == UINT(nID)) return pWnd;
    }
    return nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (m_hWnd != nullptr || hWnd == nullptr) return FALSE;
    if (CWnd* pOld = hWnd->GetOwner()) {
        m_nID = pOld->m_nID;
        m_dwStyle = pOld->m_dwStyle;
        m_strText = pOld->m_strText;
        m_clientSize.store(pOld->m_clientSize.load());
        // The old object gives up its handle before this one takes it, so the two never both claim
        // the window. It lives on without a native window.
        pOld->m_hWnd = nullptr;
    }
    hWnd->SetOwner(this);
    m_hWnd = hWnd;
    return TRUE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    QWidget* pWidget = CNativeWindow::WidgetOf(this);
    if (pWidget == nullptr) return FALSE;
    // Read before the change, since the result reports the earlier state. Qt also calls a widget
    // disabled while an ancestor is.
    const BOOL bWasDisabled = !pWidget->isEnabled();
    pWidget->setEnabled(bEnable != FALSE);
    return bWasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    const QWidget* pWidget = CNativeWindow::WidgetOf(this);
    return pWidget != nullptr && pWidget->isEnabled();
}
