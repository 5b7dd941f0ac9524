// CFrameWnd: a top-level window with a menu bar, accelerators, an active
// view in its middle, control bars along its edges, and a caption that shows
// its title and the active document's.
//
// Commands from the menu, the accelerators and the toolbar are offered to
// the active view (which passes them to its document), then to the frame,
// then to the application. Before a menu opens, and before an accelerator
// acts, the update rules along that route run; a command that no message
// map handles is disabled (m_bAutoMenuEnable) and its keys do nothing.
// Whenever the program is idle, the update rules of the control bars run
// (the toolbar's buttons, the status bar's indicators).
//
// The status bar's message pane shows the prompt of the menu item or button
// that is highlighted (empty for a command without one), and the idle
// message (AFX_IDS_IDLEMESSAGE) otherwise.
//
// View > Toolbar and View > Status Bar show and hide the bars with the ids
// AFX_IDW_TOOLBAR and AFX_IDW_STATUS_BAR; their items are ticked while the
// bar is shown.
//
// GUI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/AfxRes.h"
#include "platform/ui/Wnd.h"

class CCmdUI;
class CControlBar;
class CDocument;
class CFrameCommands;
class CStatusBar;
class CView;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame's window: its title from the first field of string
    // nIDResource, the menu, accelerator table and icon nIDResource, and (through
    // OnCreate) the view of pContext. FALSE when it cannot be made; the
    // frame object has freed itself then.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pView);
    CDocument* GetActiveDocument() const;

    // Shows the document in the frame for the first time, or again after a
    // file was opened into it: makes a view of it active, runs the initial
    // update of its views, shows the frame when bMakeVisible is set, and
    // sets the caption.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Shows the frame (SW_SHOW unless nCmdShow says otherwise) and brings
    // it to the front.
    virtual void ActivateFrame(int nCmdShow = -1);

    // The caption: the frame's title, with FWS_ADDTOTITLE followed by " - "
    // and the active document's title (preceded by it with FWS_PREFIXTITLE).
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    const std::wstring& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::wstring& title) { m_strTitle = title; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // --- Control bars ----------------------------------------------------
    // The sides (CBRS_ALIGN_...) to which bars may be dragged and docked.
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetDockStyle() const { return m_dwDockStyle; }
    // Docks pBar in its dock bar at a side: AFX_IDW_DOCKBAR_TOP, _BOTTOM,
    // _LEFT or _RIGHT, or with 0 the side of its alignment style.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0);
    // Shows or hides the bar together with its dock bar.
    void ShowControlBar(CControlBar* pBar, BOOL bShow);
    // The frame's bar with the child id; null when there is none.
    CControlBar* GetControlBar(UINT nID) const;
    // A bar joins the frame when its window is made and leaves it when the
    // window goes (CControlBar does both).
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);

    // The message pane is to show the prompt of command nID (the first line
    // of its string), or with AFX_IDS_IDLEMESSAGE the idle message: an item
    // has been highlighted, or the highlight has ended.
    void SetMessageTracking(UINT nID);
    // The idle work: the bars' update rules, and the message pane.
    virtual void OnIdleUpdateCmdUI();

    // The frame's commands as native actions, for the framework's bars;
    // null without a window.
    CFrameCommands* GetCommands() const { return m_pCommands.get(); }

    // Commands without a handler are shown disabled.
    BOOL m_bAutoMenuEnable = TRUE;

protected:
    DECLARE_MESSAGE_MAP()

    int OnCreate(LPCREATESTRUCT lpcs);
    // Closing the frame closes its document, which destroys the frame.
    void OnClose();
    // The session ends without the usual close (the display is gone): the
    // active view hears it too, so that it can stop its work at once.
    void OnEndSession(BOOL bEnding);
    // Makes the view of pContext, if it names one. FALSE on failure.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // The view of pContext in the middle of the frame; null on failure.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    void OnNcDestroy() override;
    void PostNcDestroy() override;

    // View > Toolbar and View > Status Bar: show the bar when it is hidden
    // (or its dock bar is), hide it otherwise.
    void OnViewToolBar();
    void OnViewStatusBar();
    void OnBarCheck(UINT nID);
    // Ticked while the bar of the item's id is shown; disabled without one.
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    // The CAP, NUM and SCRL panes: enabled while their lock is on.
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

private:
    CStatusBar* GetMessageBar() const;
    // Shows what m_nIDTracking names, when the pane shows something else.
    void UpdateMessagePane();

    std::unique_ptr<CFrameCommands> m_pCommands;
    CView* m_pViewActive = nullptr;
    std::wstring m_strTitle;
    std::vector<CControlBar*> m_listControlBars;
    DWORD m_dwDockStyle = 0;
    UINT m_nIDTracking = AFX_IDS_IDLEMESSAGE;  // what the message pane is to show
    UINT m_nIDLastMessage = 0;                 // what it shows; 0 before anything
};
