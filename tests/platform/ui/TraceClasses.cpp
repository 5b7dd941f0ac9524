/*
 * Supplies a small application whose command handlers leave a line in one shared trace, so that a
 * test can compare the order and the receiver of what happened with a list of strings. The
 * resource tables tie menu items and keys to the command IDs, and the message maps decide which
 * class takes each ID. Command handlers go through Record, while start-up, mouse, timer and
 * destroy events push their own text. The view also keeps two static flags about its last moments,
 * as tests read them after it has gone.
 */
#include "tests/platform/ui/TraceClasses.h"

#include "platform/raster/Dc.h"
#include "platform/ui/AfxRes.h"

// The vector is built on the first call and lasts for the whole process. Callers get a reference,
// so a test can clear entries left from earlier steps.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

namespace {

// Record("view", kCmdAll) appends "view 100".
void Record(const char* who, UINT nID) { Trace().push_back(std::string(who) + " " + std::to_string(nID)); }

// The text after each tab only names a key; the binding itself is in kKeys, so the two tables must
// change together.
constexpr RES_MENUITEM kItems[] = {
    {kCmdAll, L"&All\tCtrl+1"},
    {kCmdDocFrameApp, L"&Doc\tCtrl+2"},
    {kCmdFrameApp, L"&Frame\tCtrl+3"},
    {kCmdAppOnly, L"A&pp\tCtrl+4"},
    {kCmdNobody, L"&Nobody\tCtrl+5"},
    {0, nullptr},
    {kCmdViewDisabled, L"D&isabled\tCtrl+6"},
};
constexpr RES_POPUP kPopups[] = {{L"&Test", kItems}};
constexpr RES_MENU kMenus[] = {{IDR_TRACE, kPopups}};

// With FVIRTKEY the key is a virtual-key code, and for digits that code equals the character, so
// '1' can be written directly.
constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
constexpr ACCEL kKeys[] = {
    {kCtrl, '1', kCmdAll},     {kCtrl, '2', kCmdDocFrameApp}, {kCtrl, '3', kCmdFrameApp},
    {kCtrl, '4', kCmdAppOnly}, {kCtrl, '5', kCmdNobody},      {kCtrl, '6', kCmdViewDisabled},
};
constexpr RES_ACCELTABLE kAccelTables[] = {{IDR_TRACE, kKeys}};

// Newlines separate the fields. The document string has seven, of which the second, fourth and
// fifth are empty, so dropping a newline would shift the later ones.
constexpr RES_STRING kStrings[] = {
    {IDR_TRACE, L"Trace\n\nTrace\n\n\nTrace.Document\nTrace.Document"},
    {kCmdAll, L"Everybody handles this\nAll"},
};

}  // namespace

const RESOURCE_MODULE g_resTrace{kMenus, kAccelTables, kStrings, {}, {}, {}};

IMPLEMENT_DYNCREATE(CTraceDoc, CDocument)
BEGIN_MESSAGE_MAP(CTraceDoc, CDocument)
    ON_COMMAND(kCmdAll, &CTraceDoc::OnAll)
    ON_COMMAND(kCmdDocFrameApp, &CTraceDoc::OnDocFrameApp)
END_MESSAGE_MAP()

BOOL CTraceDoc::OnNewDocument() {
    // Recorded before the base class runs, so the entry is there whatever the base returns.
    Trace().push_back("doc new");
    return CDocument::OnNewDocument();
}
void CTraceDoc::OnAll() { Record("doc", kCmdAll); }
void CTraceDoc::OnDocFrameApp() { Record("doc", kCmdDocFrameApp); }

bool CTraceView::s_bWindowAtDestroy = false;
bool CTraceView::s_bMainWindowShownAtDestroy = false;

IMPLEMENT_DYNCREATE(CTraceView, CView)
BEGIN_MESSAGE_MAP(CTraceView, CView)
    ON_COMMAND(kCmdAll, &CTraceView::OnAll)
    ON_COMMAND(kCmdViewDisabled, &CTraceView::OnViewDisabled)
    ON_UPDATE_COMMAND_UI(kCmdViewDisabled, &CTraceView::OnUpdateViewDisabled)
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CTraceView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    const CFrameWnd* pFrame = GetParentFrame();
    Trace().push_back(pFrame != nullptr && pFrame->IsWindowVisible() ? "initial update (shown)"
                                                                     : "initial update (hidden)");
}

void CTraceView::OnDraw(CDC* pDC) {
    CBrush brush;
    brush.CreateSolidBrush(m_crFill);
    CBrush* pOld = pDC->SelectObject(&brush);
    RECT rc;
    GetClientRect(&rc);
    pDC->BitBlt(0, 0, rc.right, rc.bottom, nullptr, 0, 0, WHITENESS);
    // The box reaches one pixel past the client area on each side, so the outline's outermost
    // points fall outside it: for a width of 200 they lie at columns -1 and 200. The corners stay
    // white.
    pDC->Ellipse(-1, -1, rc.right + 1, rc.bottom + 1);
    // The old brush goes back in before the local one is destroyed, as a brush must not be deleted
    // while a DC has it selected.
    pDC->SelectObject(pOld);
}

void CTraceView::OnAll() { Record("view", kCmdAll); }
void CTraceView::OnViewDisabled() { Record("view", kCmdViewDisabled); }
void CTraceView::OnUpdateViewDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void CTraceView::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
    Trace().push_back("click " + std::to_string(point.x) + "," + std::to_string(point.y));
}

void CTraceView::OnTimer(UINT_PTR nIDEvent) { Trace().push_back("timer " + std::to_string(nIDEvent)); }

void CTraceView::OnDestroy() {
    s_bWindowAtDestroy = m_hWnd != nullptr;
    // There may be no main window left by now, which counts as not shown.
    s_bMainWindowShownAtDestroy = AfxGetMainWnd() != nullptr && AfxGetMainWnd()->IsWindowVisible();
    Trace().push_back("view destroy");
}

// Commands reach the view before the application, so this entry takes New and the application's
// handler does not see it. Other messages fall through to CTraceView's map.
IMPLEMENT_DYNCREATE(CNewTakingView, CTraceView)
BEGIN_MESSAGE_MAP(CNewTakingView, CTraceView)
    ON_COMMAND(ID_FILE_NEW, &CNewTakingView::OnFileNew)
END_MESSAGE_MAP()

void CNewTakingView::OnFileNew() { Trace().push_back("view new"); }

IMPLEMENT_DYNCREATE(CTraceFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CTraceFrame, CFrameWnd)
    ON_COMMAND(kCmdAll, &CTraceFrame::OnAll)
    ON_COMMAND(kCmdDocFrameApp, &CTraceFrame::OnDocFrameApp)
    ON_COMMAND(kCmdFrameApp, &CTraceFrame::OnFrameApp)
END_MESSAGE_MAP()

void CTraceFrame::OnAll() { Record("frame", kCmdAll); }
void CTraceFrame::OnDocFrameApp() { Record("frame", kCmdDocFrameApp); }
void CTraceFrame::OnFrameApp() { Record("frame", kCmdFrameApp); }

BEGIN_MESSAGE_MAP(CTraceApp, CWinApp)
    ON_COMMAND(kCmdAll, &CTraceApp::OnAll)
    ON_COMMAND(kCmdDocFrameApp, &CTraceApp::OnDocFrameApp)
    ON_COMMAND(kCmdFrameApp, &CTraceApp::OnFrameApp)
    ON_COMMAND(kCmdAppOnly, &CTraceApp::OnAppOnly)
    ON_COMMAND(ID_FILE_NEW, &CTraceApp::OnFileNew)
END_MESSAGE_MAP()

void CTraceApp::OnFileNew() {
    Trace().push_back("app new");
    CWinApp::OnFileNew();
}
void CTraceApp::OnAll() { Record("app", kCmdAll); }
void CTraceApp::OnDocFrameApp() { Record("app", kCmdDocFrameApp); }
void CTraceApp::OnFrameApp() { Record("app", kCmdFrameApp); }
void CTraceApp::OnAppOnly() { Record("app", kCmdAppOnly); }
