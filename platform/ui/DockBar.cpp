/*
 * Wraps a control bar's widget in an outer QToolBar that a QMainWindow can dock, and gives that
 * toolbar a CWnd of its own. Create places the container at the top, fixed in place; DockAt moves
 * it, and UpdateDocking opens the sides that bar and frame share. The object must come from new,
 * since PostNcDestroy deletes it.
 */
#include "platform/ui/DockBar.h"

#include <QMainWindow>
#include <QToolBar>

#include "platform/ui/AfxRes.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/qt/NativeWindow.h"

IMPLEMENT_DYNAMIC(CDockBar, CWnd)

namespace {

struct DockSide {
    UINT nDockBarID;
    DWORD dwAlign;
    Qt::ToolBarArea area;
};

// Ties the dock bar id, the alignment bit and the Qt area of a side together. The order counts:
// SideOfAlignment takes the first match, so a style with both the left and bottom bits gives
// AFX_IDW_DOCKBAR_BOTTOM.
constexpr DockSide kSides[] = {
    {AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP, Qt::TopToolBarArea},
    {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM, Qt::BottomToolBarArea},
    {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT, Qt::LeftToolBarArea},
    {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT, Qt::RightToolBarArea},
};

}  // namespace

BOOL CDockBar::Create(CFrameWnd* pFrame, CControlBar* pBar) {
    auto* pWindow = qobject_cast<QMainWindow*>(CNativeWindow::WidgetOf(pFrame));
    QWidget* pBarWidget = CNativeWindow::WidgetOf(pBar);
    if (pWindow == nullptr || pBarWidget == nullptr) {
        // No window was attached whose destruction would free the object, so it is freed here; the
        // caller must drop its pointer.
        PostNcDestroy();
        return FALSE;
    }
    m_pBar = pBar;
    auto* pDock = new QToolBar(pWindow);
    // The frame's own menu of bars would hide the container behind the
    // program's back; View > Toolbar is the way.
    pDock->setContextMenuPolicy(Qt::PreventContextMenu);
    pDock->setFloatable(false);
    pDock->setMovable(false);
    pDock->addWidget(pBarWidget);
    // Qt hides a widget when it gets a new parent, so visibility is set again from the bar's own
    // style.
    pBarWidget->setVisible((pBar->GetStyle() & WS_VISIBLE) != 0);
    if (auto* pInner = qobject_cast<QToolBar*>(pBarWidget)) {
        // The frame turns only the outer toolbar; the inner one has to follow it to lay out its
        // buttons vertically at the left or right.
        QObject::connect(pDock, &QToolBar::orientationChanged, pInner, &QToolBar::setOrientation);
    }
    pWindow->addToolBar(Qt::TopToolBarArea, pDock);
    CREATESTRUCT cs;
    cs.style = LONG(WS_CHILD | (pBar->GetStyle() & WS_VISIBLE));
    cs.hwndParent = pFrame->m_hWnd;
    return AttachNative(new CNativeWindow(this, pDock, CNativeWindow::Kind::Widget), cs);
}

UINT CDockBar::SideOfAlignment(DWORD dwStyle) {
    for (const DockSide& side : kSides) {
        if ((dwStyle & side.dwAlign) != 0) return side.nDockBarID;
    }
    return AFX_IDW_DOCKBAR_TOP;
}

void CDockBar::DockAt(UINT nDockBarID) {
    auto* pDock = qobject_cast<QToolBar*>(CNativeWindow::WidgetOf(this));
    auto* pWindow = pDock != nullptr ? qobject_cast<QMainWindow*>(pDock->parentWidget()) : nullptr;
    if (pWindow == nullptr) return;
    for (const DockSide& side : kSides) {
        if (side.nDockBarID != nDockBarID) continue;
        // isHidden, unlike isVisible, does not depend on the parent, so a container in a frame not
        // yet shown still counts as shown.
        const bool bVisible = !pDock->isHidden();
        pWindow->addToolBar(side.area, pDock);  // takes it away from where it was
        pDock->setVisible(bVisible);
        return;
    }
}

// Needs a successful Create first, which sets m_pBar. If the bar allows top and bottom and the
// frame top and left, only the top remains; with no common side the container can neither move nor
// float.
void CDockBar::UpdateDocking() {
    auto* pDock = qobject_cast<QToolBar*>(CNativeWindow::WidgetOf(this));
    const CFrameWnd* pFrame = m_pBar->GetDockingFrame();
    if (pDock == nullptr || pFrame == nullptr) return;
    const DWORD dwAllowed = m_pBar->GetDockStyle() & pFrame->GetDockStyle();
    Qt::ToolBarAreas areas;
    for (const DockSide& side : kSides) {
        if ((dwAllowed & side.dwAlign) != 0) areas |= side.area;
    }
    pDock->setAllowedAreas(areas);
    pDock->setFloatable(dwAllowed != 0);
    // The handle is the gripper, and only a bar that may move has one.
    pDock->setMovable(dwAllowed != 0 && (m_pBar->GetBarStyle() & CBRS_GRIPPER) != 0);
}

void CDockBar::PostNcDestroy() { delete this; }
