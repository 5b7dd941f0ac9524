/*
 * Ties a bar to the frame that it is created in. CreateBar attaches the native window first, then
 * finds the frame and joins its list, so a failed attach leaves nothing to undo. OnNcDestroy or
 * the destructor takes the bar off that list, and m_pDockSite records whether this is still to be
 * done.
 */
#include "platform/ui/ControlBar.h"

#include <QWidget>

#include "platform/ui/DockBar.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/qt/NativeWindow.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() {
    if (m_pDockSite != nullptr) m_pDockSite->RemoveControlBar(this);
}

BOOL CControlBar::CreateBar(HWND hWnd, CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    m_dwBarStyle = dwStyle & CBRS_ALL;
    CREATESTRUCT cs;
    cs.style = LONG(dwStyle & ~CBRS_ALL);
    cs.hwndParent = pParentWnd->m_hWnd;
    cs.hMenu = nID;
    if (!AttachNative(hWnd, cs)) return FALSE;
    // A parent that is no frame itself passes the bar on to the frame around it, if there is one.
    m_pDockSite = pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(pParentWnd)
                                                                 : pParentWnd->GetParentFrame();
    if (m_pDockSite != nullptr) m_pDockSite->AddControlBar(this);
    return TRUE;
}

void CControlBar::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
    if (m_pDockBar != nullptr) m_pDockBar->UpdateDocking();
}

BOOL CControlBar::IsVisible() const {
    const QWidget* pFrame = CNativeWindow::WidgetOf(m_pDockSite);
    const QWidget* pBar = CNativeWindow::WidgetOf(this);
    return pFrame != nullptr && pBar != nullptr && pBar->isVisibleTo(pFrame);
}

void CControlBar::OnNcDestroy() {
    if (m_pDockSite != nullptr) m_pDockSite->RemoveControlBar(this);
    // Cleared so that the destructor does not remove the bar a second time.
    m_pDockSite = nullptr;
    m_pDockBar = nullptr;
    CWnd::OnNcDestroy();
}
