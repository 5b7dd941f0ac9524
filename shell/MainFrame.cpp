/*
 * Creates the main window and its bars in two steps: the style is settled before the window
 * exists, and the toolbar and status bar are made as its children while it is being created. Each
 * step gives up as soon as the base class fails.
 */
#include "shell/MainFrame.h"

#include <iterator>

#include "res/Resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

const UINT g_aIndicators[4] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    cs.style = LONG(WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | FWS_ADDTOTITLE);
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_ToolBar.CreateEx(
            this, TBSTYLE_FLAT,
            WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
            RECT{0, 0, 0, 0}, AFX_IDW_TOOLBAR) ||
        !m_ToolBar.LoadToolBar(IDR_MAINFRAME)) {
        return -1;
    }
    if (!m_StatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) return -1;
    m_StatusBar.SetIndicators(g_aIndicators, int(std::size(g_aIndicators)));
    // Bar and frame must both permit docking before DockControlBar can attach the bar.
    m_ToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_ToolBar);
    return 0;
}
