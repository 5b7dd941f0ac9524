/*
 * Runs a top-level frame around a QMainWindow: it builds the window from resources, routes
 * commands, composes the caption and keeps the control bars and message pane current. LoadFrame
 * prepares menu, accelerators and icon, then attaches the native window, and OnCreate makes the
 * view during creation. Commands go through OnCmdMsg to the active view, the frame and the
 * application in turn. The active view decides which document the caption names and what OnClose
 * closes. The frame must live on the heap, because PostNcDestroy deletes it.
 */
#include "platform/ui/FrameWnd.h"

#include <QMainWindow>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/DockBar.h"
#include "platform/ui/Document.h"
#include "platform/ui/LockKeys.h"
#include "platform/ui/ResourceHandle.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/qt/FrameCommands.h"
#include "platform/ui/qt/NativeWindow.h"
#include "platform/ui/qt/ResourceImages.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_ENDSESSION()
    ON_COMMAND(ID_VIEW_TOOLBAR, &CFrameWnd::OnViewToolBar)
    ON_COMMAND(ID_VIEW_STATUS_BAR, &CFrameWnd::OnViewStatusBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, &CFrameWnd::OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, &CFrameWnd::OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator)
END_MESSAGE_MAP()

namespace {

struct IndicatorKey {
    UINT nID;
    LockKey key;
};

constexpr IndicatorKey kIndicatorKeys[] = {
    {ID_INDICATOR_CAPS, LockKey::CapsLock},
    {ID_INDICATOR_NUM, LockKey::NumLock},
    {ID_INDICATOR_SCRL, LockKey::ScrollLock},
};

}  // namespace

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

// The title is the string up to its first line break; without one, find gives npos and substr
// takes the whole string. cs.lpszName points into m_strTitle, so the title must not change before
// AttachNative is done with cs.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    std::wstring strDoc;
    AfxLoadString(nIDResource, strDoc);
    m_strTitle = strDoc.substr(0, strDoc.find(L'\n'));

    CREATESTRUCT cs;
    cs.style = LONG(dwDefaultStyle);
    cs.lpszName = m_strTitle.c_str();
    cs.hwndParent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    cs.lpCreateParams = pContext;
    // PreCreateWindow may alter cs or refuse the window. On refusal there is no native window yet
    // whose end would free the frame, so PostNcDestroy is called by hand; no member may be touched
    // after it.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    auto* pParent = static_cast<CNativeWindow*>(cs.hwndParent);
    auto* pWindow = new QMainWindow(pParent != nullptr ? pParent->GetWidget() : nullptr, Qt::Window);
    // The system's default size for a window, which a maximised frame
    // returns to when it is restored.
    if (const QScreen* pScreen = pWindow->screen()) pWindow->resize(pScreen->availableSize() * 3 / 4);
    if ((DWORD(cs.style) & WS_MAXIMIZE) != 0) pWindow->setWindowState(Qt::WindowMaximized);
    // The commands exist before AttachNative, so that GetCommands already answers while OnCreate
    // runs.
    m_pCommands = std::make_unique<CFrameCommands>(this, pWindow);
    if (const RESOURCE_MODULE* pModule = AfxGetResourceHandle()) {
        if (const RES_MENU* pMenu = pModule->FindMenu(nIDResource)) m_pCommands->LoadMenu(*pMenu);
        if (const RES_ACCELTABLE* pKeys = pModule->FindAccelTable(nIDResource)) m_pCommands->LoadAccelerators(*pKeys);
        if (const RES_ICON* pIcon = pModule->FindIcon(nIDResource)) pWindow->setWindowIcon(IconFromResource(*pIcon));
    }
    return AttachNative(new CNativeWindow(this, pWindow, CNativeWindow::Kind::Widget), cs);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
    return OnCreateClient(lpcs, static_cast<CCreateContext*>(lpcs->lpCreateParams)) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT /*lpcs*/, CCreateContext* pContext) {
    // A frame without a view class is valid, so this counts as success and creation goes on.
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr) return TRUE;
    return CreateView(pContext) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    if (pObject == nullptr) return nullptr;
    // CreateObject promises no more than a CObject. The kind is checked before the cast, and an
    // object of another kind is deleted here because it has no window that could free it.
    if (!pObject->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete pObject;
        return nullptr;
    }
    auto* pView = static_cast<CWnd*>(pObject);
    // On failure the view has freed itself.
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, RECT{}, this, nID, pContext)) return nullptr;
    // QMainWindow takes ownership of its central widget and keeps it filling the space that the
    // bars leave.
    static_cast<QMainWindow*>(m_hWnd->GetWidget())->setCentralWidget(pView->m_hWnd->GetWidget());
    return pView;
}

void CFrameWnd::SetActiveView(CView* pView) {
    m_pViewActive = pView;
    if (pView != nullptr && pView->m_hWnd != nullptr) pView->m_hWnd->GetWidget()->setFocus();
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

// Views of the document in other frames are left out. They are gathered first, so that
// OnInitialUpdate does not run while the document's own list is being walked. An active view that
// is already set stays; the frame is shown after the updates, so it appears with its contents
// ready.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    std::vector<CView*> views;
    for (CView* pView : pDoc->GetViews()) {
        if (pView->GetParentFrame() == this) views.push_back(pView);
    }
    if (m_pViewActive == nullptr && !views.empty()) SetActiveView(views.front());
    for (CView* pView : views) pView->OnInitialUpdate();
    if (bMakeVisible) ActivateFrame();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    if (m_hWnd == nullptr) return;
    m_hWnd->GetWidget()->raise();
    m_hWnd->GetWidget()->activateWindow();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    const CDocument* pDoc = GetActiveDocument();
    // With the title "Editor" and a document "Notes", the caption is "Editor - Notes", or "Notes -
    // Editor" with FWS_PREFIXTITLE. Without an active document it is "Editor" alone.
    if (!bAddToTitle || (GetStyle() & FWS_ADDTOTITLE) == 0 || pDoc == nullptr) {
        SetWindowText(m_strTitle);
    } else if ((GetStyle() & FWS_PREFIXTITLE) != 0) {
        SetWindowText(pDoc->GetTitle() + L" - " + m_strTitle);
    } else {
        SetWindowText(m_strTitle + L" - " + pDoc->GetTitle());
    }
}

// The first target that returns TRUE ends the search, so a view can override a command that the
// frame or the application handles too.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnClose() {
    if (CDocument* pDoc = GetActiveDocument()) {
        // Closing the document destroys this frame, hence the return at once: DestroyWindow below
        // is just for a frame without a document.
        pDoc->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnEndSession(BOOL bEnding) {
    if (m_pViewActive != nullptr) m_pViewActive->SendMessage(WM_ENDSESSION, WPARAM(bEnding));
}

// The bar list holds plain pointers, so clearing it frees no bar. The base call stays last, since
// the frame is gone once PostNcDestroy has run.
void CFrameWnd::OnNcDestroy() {
    m_pCommands.reset();
    m_pViewActive = nullptr;
    m_listControlBars.clear();
    CWnd::OnNcDestroy();
}

void CFrameWnd::PostNcDestroy() { delete this; }

// The new sides are stored before the dock bars are told, so one that reads GetDockStyle in
// UpdateDocking gets the new value. Bars not docked yet are skipped; DockControlBar calls
// UpdateDocking for them later.
void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
    for (CControlBar* pBar : m_listControlBars) {
        if (pBar->m_pDockBar != nullptr) pBar->m_pDockBar->UpdateDocking();
    }
}

// The dock bar is made on the first docking and reused afterwards. The bar points to it only once
// Create has succeeded; on failure the bar stays undocked.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID) {
    if (pBar->m_pDockBar == nullptr) {
        auto* pDockBar = new CDockBar;
        if (!pDockBar->Create(this, pBar)) return;
        pBar->m_pDockBar = pDockBar;
    }
    pBar->m_pDockBar->UpdateDocking();
    pBar->m_pDockBar->DockAt(nDockBarID != 0 ? nDockBarID : CDockBar::SideOfAlignment(pBar->GetBarStyle()));
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow) {
    // SW_SHOWNA shows a bar without activating it, so the focus stays where the user is working.
    const int nCmdShow = bShow ? SW_SHOWNA : SW_HIDE;
    pBar->ShowWindow(nCmdShow);
    if (pBar->m_pDockBar != nullptr) pBar->m_pDockBar->ShowWindow(nCmdShow);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
    const auto it = std::find_if(m_listControlBars.begin(), m_listControlBars.end(),
                                 [nID](const CControlBar* pBar) { return pBar->GetDlgCtrlID() == nID; });
    return it != m_listControlBars.end() ? *it : nullptr;
}

void CFrameWnd::AddControlBar(CControlBar* pBar) { m_listControlBars.push_back(pBar); }

void CFrameWnd::RemoveControlBar(CControlBar* pBar) { std::erase(m_listControlBars, pBar); }

void CFrameWnd::SetMessageTracking(UINT nID) {
    m_nIDTracking = nID;
    UpdateMessagePane();
}

void CFrameWnd::OnIdleUpdateCmdUI() {
    for (CControlBar* pBar : m_listControlBars) pBar->OnUpdateCmdUI(this, m_bAutoMenuEnable);
    UpdateMessagePane();
}

CStatusBar* CFrameWnd::GetMessageBar() const {
    CControlBar* pBar = GetControlBar(AFX_IDW_STATUS_BAR);
    return pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CStatusBar)) ? static_cast<CStatusBar*>(pBar) : nullptr;
}

void CFrameWnd::UpdateMessagePane() {
    CStatusBar* pBar = GetMessageBar();
    // This runs at each idle, so an unchanged id returns before the string is loaded. Without a
    // status bar m_nIDLastMessage is left alone, and the prompt still appears once there is one.
    // Of "Open a file\nOpen" the pane shows "Open a file".
    if (pBar == nullptr || m_nIDLastMessage == m_nIDTracking) return;
    std::wstring prompt;
    AfxLoadString(m_nIDTracking, prompt);
    pBar->SetPaneText(0, prompt.substr(0, prompt.find(L'\n')));
    m_nIDLastMessage = m_nIDTracking;
}

void CFrameWnd::OnViewToolBar() { OnBarCheck(AFX_IDW_TOOLBAR); }

void CFrameWnd::OnViewStatusBar() { OnBarCheck(AFX_IDW_STATUS_BAR); }

void CFrameWnd::OnBarCheck(UINT nID) {
    if (CControlBar* pBar = GetControlBar(nID)) ShowControlBar(pBar, !pBar->IsVisible());
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    // The command id itself is looked up as the bar's child id, so this rule works just for
    // commands whose id equals that of their bar.
    const CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    pCmdUI->Enable(pBar != nullptr);
    pCmdUI->SetCheck(pBar != nullptr && pBar->IsVisible() ? 1 : 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
    for (const IndicatorKey& k : kIndicatorKeys) {
        // An unknown lock state counts as off, so the pane is then disabled.
        if (k.nID == pCmdUI->m_nID) pCmdUI->Enable(AfxGetLockKeySource().IsLockOn(k.key).value_or(false));
    }
}
