// CMainFrame: the main window, maximised, with the document's title after
// the program's name in its caption, the toolbar docked at the top and the
// status bar at the bottom.
#pragma once

#include "platform/ui/FrameWnd.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"

// The status bar's panes: the message pane, then CAP, NUM and SCRL.
extern const UINT g_aIndicators[4];

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // Replaces the style as a whole: a sizable, maximised window whose
    // caption adds the document's title. FALSE when the base fails.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Constructed in this order and destroyed in the reverse one.
    CToolBar m_ToolBar;
    CStatusBar m_StatusBar;

protected:
    DECLARE_MESSAGE_MAP()
    // The bars: 0 on success, -1 when the frame, the toolbar or the status
    // bar cannot be made.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
};
