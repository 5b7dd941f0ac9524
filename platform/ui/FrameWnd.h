// CFrameWnd: a top-level window with a menu bar, accelerators, an active
// view in its middle, and a caption that shows its title and the active
// document's.
//
// Commands from the menu, the accelerators and the toolbar are offered to
// the active view (which passes them to its document), then to the frame,
// then to the application. Before a menu opens, and before an accelerator
// acts, the update rules along that route run; a command that no message
// map handles is disabled (m_bAutoMenuEnable) and its keys do nothing.
//
// GUI thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/AfxRes.h"
#include "platform/ui/Wnd.h"

class CDocument;
class CFrameCommands;
class CView;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame's window: its title from the first field of string
    // nIDResource, the menu and accelerator table nIDResource, and (through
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

    // Commands without a handler are shown disabled.
    BOOL m_bAutoMenuEnable = TRUE;

protected:
    DECLARE_MESSAGE_MAP()

    int OnCreate(LPCREATESTRUCT lpcs);
    // Closing the frame closes its document, which destroys the frame.
    void OnClose();
    // Makes the view of pContext, if it names one. FALSE on failure.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // The view of pContext in the middle of the frame; null on failure.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    void OnNcDestroy() override;
    void PostNcDestroy() override;

    // The frame's commands as native actions; null without a window.
    CFrameCommands* GetCommands() const { return m_pCommands.get(); }

private:
    std::unique_ptr<CFrameCommands> m_pCommands;
    CView* m_pViewActive = nullptr;
    std::wstring m_strTitle;
};
