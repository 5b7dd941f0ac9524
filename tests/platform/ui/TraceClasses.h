// Document, view, frame and application classes that record in one trace
// which of them handled a command, for tests of the framework.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/CmdUI.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ResourceFormat.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

// Each command is handled by the targets its name lists.
enum TraceCommand : UINT {
    kCmdAll = 100,  // view, document, frame and application
    kCmdDocFrameApp = 101,
    kCmdFrameApp = 102,
    kCmdAppOnly = 103,
    kCmdNobody = 104,
    kCmdViewDisabled = 105,  // the view, whose update rule disables it
};

constexpr UINT IDR_TRACE = 200;

// What happened, in order: "view 100", "app new", "initial update (hidden)", ...
std::vector<std::string>& Trace();

// A menu with every command, Ctrl+1 to Ctrl+6 for them in order, and the
// document string "Trace\n\n...".
extern const RESOURCE_MODULE g_resTrace;

class CTraceDoc : public CDocument {
    DECLARE_DYNCREATE(CTraceDoc)
public:
    BOOL OnNewDocument() override;

protected:
    DECLARE_MESSAGE_MAP()
    void OnAll();
    void OnDocFrameApp();
};

class CTraceView : public CView {
    DECLARE_DYNCREATE(CTraceView)
public:
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // Filled by OnDraw; white until set.
    COLORREF m_crFill = RGB(255, 255, 255);
    // Whether the native window still existed when WM_DESTROY arrived.
    static bool s_bWindowAtDestroy;
    // Whether the main window was still on the screen then.
    static bool s_bMainWindowShownAtDestroy;

protected:
    DECLARE_MESSAGE_MAP()
    void OnAll();
    void OnViewDisabled();
    void OnUpdateViewDisabled(CCmdUI* pCmdUI);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
};

// A view that also takes the framework's New command.
class CNewTakingView : public CTraceView {
    DECLARE_DYNCREATE(CNewTakingView)
protected:
    DECLARE_MESSAGE_MAP()
    void OnFileNew();
};

class CTraceFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTraceFrame)
protected:
    DECLARE_MESSAGE_MAP()
    void OnAll();
    void OnDocFrameApp();
    void OnFrameApp();
};

class CTraceApp : public CWinApp {
public:
    CTraceApp() : CWinApp(L"Trace") {}
    void OnFileNew();

protected:
    DECLARE_MESSAGE_MAP()
    void OnAll();
    void OnDocFrameApp();
    void OnFrameApp();
    void OnAppOnly();
};
