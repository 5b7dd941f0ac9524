/*
 * Fills a Qt toolbar with buttons that run the frame's own command actions. CreateEx comes first,
 * since LoadToolBar needs the window and the docking frame. LoadToolBar then stores the command
 * ids in m_items, and OnUpdateCmdUI walks them later to update the actions, not the buttons.
 */
#include "platform/ui/ToolBar.h"

#include <QToolBar>
#include <algorithm>

#include "platform/ui/FrameWnd.h"
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/qt/ActionCmdUI.h"
#include "platform/ui/qt/BarButtons.h"
#include "platform/ui/qt/FrameCommands.h"
#include "platform/ui/qt/NativeWindow.h"
#include "platform/ui/qt/ResourceImages.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

CToolBar::CToolBar() = default;

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, const RECT& rcBorders, UINT nID) {
    QWidget* pParent = CNativeWindow::WidgetOf(pParentWnd);
    if (pParent == nullptr) return FALSE;
    m_dwCtrlStyle = dwCtrlStyle;
    auto* pToolBar = new QToolBar(pParent);
    // The dock bar around it moves and floats; the buttons' row does not.
    pToolBar->setMovable(false);
    pToolBar->setFloatable(false);
    pToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    pToolBar->setContentsMargins(rcBorders.left, rcBorders.top, rcBorders.right, rcBorders.bottom);
    m_pButtons = new CBarButtons(pToolBar);
    if (!CreateBar(new CNativeWindow(this, pToolBar, CNativeWindow::Kind::Widget), pParentWnd, dwStyle, nID)) {
        return FALSE;
    }
    // Without a docking frame the bar is still created and TRUE returned, but LoadToolBar then
    // finds no commands and fails.
    if (CFrameWnd* pFrame = GetDockingFrame()) pFrame->DockControlBar(this);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    const RESOURCE_MODULE* pModule = AfxGetResourceHandle();
    const RES_TOOLBAR* pBar = pModule != nullptr ? pModule->FindToolBar(nIDResource) : nullptr;
    const RES_BITMAP* pStrip = pModule != nullptr ? pModule->FindBitmap(nIDResource) : nullptr;
    auto* pToolBar = qobject_cast<QToolBar*>(CNativeWindow::WidgetOf(this));
    CFrameCommands* pCommands = GetDockingFrame() != nullptr ? GetDockingFrame()->GetCommands() : nullptr;
    // Everything is checked before the first change, so a failed load keeps the old buttons.
    if (pBar == nullptr || pStrip == nullptr || pToolBar == nullptr || pCommands == nullptr) return FALSE;
    const auto nButtons = std::count_if(pBar->items.begin(), pBar->items.end(), [](UINT nID) { return nID != 0; });
    // Gaps need no image: five items, two of them gaps, at 16 pixels each need a strip at least 3
    // * 16 = 48 wide. A wider strip is accepted, another height is not.
    if (pStrip->cy != pBar->cy || pStrip->cx < pBar->cx * nButtons) return FALSE;

    pToolBar->clear();
    pToolBar->setIconSize(QSize(pBar->cx, pBar->cy));
    m_items.assign(pBar->items.begin(), pBar->items.end());
    // Counts buttons, not items: for the commands 10, 0, 20 the images used are 0 and 1.
    int nImage = 0;
    for (UINT nID : m_items) {
        if (nID == ID_SEPARATOR) {
            m_pButtons->AddSeparator();
            continue;
        }
        QAction* pAction = pCommands->GetAction(nID);
        pAction->setIcon(ButtonIcon(*pStrip, nImage++, pBar->cx));
        pAction->setIconVisibleInMenu(false);  // menu items show their texts only
        m_pButtons->AddButton(pAction, (m_dwCtrlStyle & TBSTYLE_FLAT) != 0);
    }
    return TRUE;
}

void CToolBar::SetHeight(int cyHeight) {
    // m_pButtons is set in CreateEx and goes with the window, so it is used only while there is
    // one.
    if (m_hWnd != nullptr) m_pButtons->SetHeight(cyHeight);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CFrameCommands* pCommands = GetDockingFrame() != nullptr ? GetDockingFrame()->GetCommands() : nullptr;
    if (pCommands == nullptr) return;
    for (UINT nID : m_items) {
        if (nID == ID_SEPARATOR) continue;
        // The update works on the shared action, so whatever else shows that action changes with
        // the button.
        CActionCmdUI state(nID, pCommands->GetAction(nID));
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
