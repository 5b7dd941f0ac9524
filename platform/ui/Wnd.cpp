/*
 * Gives window objects their life on top of Qt widgets: messages, creation and teardown, texts,
 * timers and the client-area DC. A message enters through WindowProc, which offers it to OnWndMsg
 * and leaves what no handler takes to DefWindowProc. AttachNative joins the object to its native
 * window and DestroyWindow parts them again, for the descendants too. Accessible texts and timers
 * are kept in the object, so they can be set before there is a native window; AttachNative then
 * applies them.
 */
#include "platform/ui/Wnd.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/qt/NativeWindow.h"
#include "platform/ui/qt/QtText.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {
// The message that the innermost WindowProc is handling, for Default. Kept
// outside the window object, which a handler may free.
const MSG* g_pCurrentMsg = nullptr;
// The DestroyWindow calls under way, nested ones included.
int g_nDestroying = 0;
}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // Null after DestroyWindow, which clears it before PostNcDestroy, so an object freed there
    // releases nothing twice.
    if (m_hWnd != nullptr) m_hWnd->Release();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const MSG msg{m_hWnd, message, wParam, lParam};
    // Handlers may send further messages; each call puts its outer message back, so that Default,
    // called after a nested send, still sees its own handler's message.
    const MSG* pOuter = std::exchange(g_pCurrentMsg, &msg);
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    // Once a handler has taken the message, only locals and the global are used from here on, as
    // the object may be gone.
    g_pCurrentMsg = pOuter;
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Commands leave *pResult alone, so WindowProc returns 0 for a handled one.
    if (message == WM_COMMAND) return OnCommand(wParam, lParam);
    if (message == WM_NOTIFY) return OnNotify(wParam, lParam, pResult);
    AFX_MSG msg;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    if (!DispatchMsg(message, 0, 0, msg)) return FALSE;
    *pResult = msg.lResult;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The command's ID is the low 16 bits: a wParam of 0x0001E101 gives 0xE101.
    const UINT nID = UINT(wParam & 0xFFFF);
    if (lParam == 0) {
        // The state may have changed since the menu or button was last
        // updated; a disabled command does nothing.
        CCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        // TRUE counts the command as handled, so it goes no further.
        if (!state.m_bEnabled) return TRUE;
    }
    return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM /*wParam*/, LPARAM lParam, LRESULT* pResult) {
    auto* pHdr = reinterpret_cast<NMHDR*>(lParam);
    if (pHdr == nullptr) return FALSE;
    AFX_MSG msg;
    msg.message = WM_NOTIFY;
    msg.pExtra = pHdr;
    if (!DispatchMsg(WM_NOTIFY, int(pHdr->code), UINT(pHdr->idFrom), msg)) return FALSE;
    *pResult = msg.lResult;
    return TRUE;
}

// Lets a handler run the default action with the original parameters; outside any message it does
// nothing and returns 0.
LRESULT CWnd::Default() {
    if (g_pCurrentMsg == nullptr) return 0;
    return DefWindowProc(g_pCurrentMsg->message, g_pCurrentMsg->wParam, g_pCurrentMsg->lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    // WM_CLOSE is the one message with a default action: a handler that takes it without calling
    // Default keeps the window open.
    if (message == WM_CLOSE) DestroyWindow();
    return 0;
}

BOOL CWnd::Create(const wchar_t* lpszClassName, const wchar_t* lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    CREATESTRUCT cs;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = LONG(dwStyle);
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.hwndParent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    cs.hMenu = nID;
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs)) {
        // A class that frees itself in PostNcDestroy does so on a refused creation as well, so
        // after FALSE the caller must not count on the object.
        PostNcDestroy();
        return FALSE;
    }
    // Parent, position and size are read back from cs, since PreCreateWindow may have changed
    // them.
    auto* pParent = static_cast<CNativeWindow*>(cs.hwndParent);
    auto* pWidget = new QWidget(pParent != nullptr ? pParent->GetWidget() : nullptr);
    pWidget->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    return AttachNative(new CNativeWindow(this, pWidget, CNativeWindow::Kind::Surface), cs);
}

BOOL CWnd::AttachNative(HWND hWnd, CREATESTRUCT& cs) {
    // Set first, because the calls below reach the widget through it, and the WM_CREATE handler
    // must find a window with its size and timers in place.
    m_hWnd = hWnd;
    m_nID = UINT(cs.hMenu);
    m_dwStyle = DWORD(cs.style);
    QWidget* pWidget = hWnd->GetWidget();
    if (cs.lpszName != nullptr) SetWindowText(cs.lpszName);
    SetAccessibleText(m_strAccessibleName, m_strAccessibleDescription);
    SetClientSize(pWidget->width(), pWidget->height());
    if (const QScreen* pScreen = pWidget->screen()) {
        SetDisplaySize(SIZE{pScreen->size().width(), pScreen->size().height()});
    }
    for (const auto& [nIDEvent, nElapse] : m_timers) hWnd->StartTimer(nIDEvent, nElapse);
    // A child follows WS_VISIBLE; a top-level window waits for ShowWindow.
    if (pWidget->parentWidget() != nullptr) pWidget->setVisible((m_dwStyle & WS_VISIBLE) != 0);
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        // A WM_CREATE result of -1 refuses the window. The full teardown runs, PostNcDestroy
        // included, so no member is touched afterwards.
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::IsDestroyingWindows() { return g_nDestroying > 0; }

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) return FALSE;
    ++g_nDestroying;
    QWidget* pTopLevel = m_hWnd->GetWidget();
    if (pTopLevel->isWindow() && pTopLevel->isVisible()) pTopLevel->hide();
    // Comes before any WM_DESTROY, so the profile is written before the handlers begin their work.
    if (CWinApp* pApp = AfxGetApp(); pApp != nullptr && pApp->m_pMainWnd == this) pApp->OnMainWindowClosing();
    std::vector<CWnd*> windows{this};  // this window, then its descendants in pre-order
    for (const QWidget* pChild : m_hWnd->GetWidget()->findChildren<QWidget*>()) {
        const CNativeWindow* pNative = CNativeWindow::FromWidget(pChild);
        if (pNative != nullptr && pNative->GetOwner() != nullptr) windows.push_back(pNative->GetOwner());
    }
    // For a frame with a view, WM_DESTROY reaches the frame first and then the view, while both
    // still have their native windows; OnNcDestroy and PostNcDestroy go the other way round.
    for (CWnd* pWnd : windows) pWnd->SendMessage(WM_DESTROY);
    std::for_each(windows.rbegin(), windows.rend(), [](CWnd* pWnd) { pWnd->OnNcDestroy(); });
    HWND hWnd = m_hWnd;
    for (CWnd* pWnd : windows) {
        if (pWnd != this) pWnd->m_hWnd->Detach();
        pWnd->m_hWnd = nullptr;
    }
    hWnd->Release();
    --g_nDestroying;
    // Last, because PostNcDestroy may free its object. In reverse order this window comes at the
    // very end, and nothing after it uses a member.
    std::for_each(windows.rbegin(), windows.rend(), [](CWnd* pWnd) { pWnd->PostNcDestroy(); });
    return TRUE;
}

void CWnd::OnNcDestroy() {
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this) {
        // Cleared so that AfxGetMainWnd does not hand out a window that is going; the quit then
        // ends the event loop, if one runs.
        pApp->m_pMainWnd = nullptr;
        AfxPostQuitMessage(0);
    }
}

void CWnd::PostNcDestroy() {}

CWnd* CWnd::FromHandle(HWND hWnd) { return hWnd != nullptr ? hWnd->GetOwner() : nullptr; }

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (m_hWnd == nullptr) return FALSE;
    QWidget* pWidget = m_hWnd->GetWidget();
    const BOOL bWasVisible = pWidget->isVisible();
    switch (nCmdShow) {
        case SW_HIDE: pWidget->hide(); break;
        case SW_SHOWMAXIMIZED: pWidget->showMaximized(); break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE: pWidget->showMinimized(); break;
        case SW_SHOWNORMAL:
        case SW_RESTORE: pWidget->showNormal(); break;
        default: pWidget->show(); break;  // keeps the window's state
    }
    // The result tells whether the window was visible before, not whether the command worked.
    return bWasVisible;
}

void CWnd::UpdateWindow() {
    // repaint draws before it returns, rather than waiting for the event loop.
    if (m_hWnd != nullptr && m_hWnd->GetWidget()->isVisible()) m_hWnd->GetWidget()->repaint();
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd != nullptr && m_hWnd->GetWidget()->isVisible(); }

void CWnd::Invalidate(BOOL /*bErase*/) {
    if (m_hWnd != nullptr) m_hWnd->Invalidate();
}

void CWnd::SetWindowText(const std::wstring& text) {
    m_strText = text;
    if (m_hWnd != nullptr) m_hWnd->GetWidget()->setWindowTitle(ToQString(text));
}

std::wstring CWnd::GetWindowText() const { return m_strText; }

void CWnd::SetAccessibleText(const std::wstring& name, const std::wstring& description) {
    m_strAccessibleName = name;
    m_strAccessibleDescription = description;
    if (m_hWnd == nullptr) return;
    // Qt tells the accessibility bridge of each change (NameChanged,
    // DescriptionChanged); an unchanged text sends nothing.
    QWidget* pWidget = m_hWnd->GetWidget();
    if (pWidget->accessibleName() != ToQString(name)) pWidget->setAccessibleName(ToQString(name));
    if (pWidget->accessibleDescription() != ToQString(description)) {
        pWidget->setAccessibleDescription(ToQString(description));
    }
}

CWnd* CWnd::GetParent() const {
    if (m_hWnd == nullptr) return nullptr;
    for (const QWidget* pWidget = m_hWnd->GetWidget()->parentWidget(); pWidget != nullptr;
         pWidget = pWidget->parentWidget()) {
        const CNativeWindow* pNative = CNativeWindow::FromWidget(pWidget);
        // Widgets without an owning window object are passed over, so the parent found may be
        // several widgets up.
        if (pNative != nullptr && pNative->GetOwner() != nullptr) return pNative->GetOwner();
    }
    return nullptr;
}

CFrameWnd* CWnd::GetParentFrame() const {
    for (CWnd* pWnd = GetParent(); pWnd != nullptr; pWnd = pWnd->GetParent()) {
        if (pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(pWnd);
    }
    return nullptr;
}

BOOL CWnd::GetClientRect(RECT* lpRect) const {
    if (lpRect == nullptr) return FALSE;
    // Width and height share one atomic value, so a reader never gets the width of one size with
    // the height of another.
    const std::uint64_t size = m_clientSize.load(std::memory_order_acquire);
    *lpRect = RECT{0, 0, LONG(std::uint32_t(size)), LONG(std::uint32_t(size >> 32))};
    return TRUE;
}

void CWnd::SetClientSize(int cx, int cy) {
    const auto w = std::uint32_t(cx < 0 ? 0 : cx);
    const auto h = std::uint32_t(cy < 0 ? 0 : cy);
    // Width in the low half, height in the high half: 800 by 600 is stored as 0x0000025800000320.
    m_clientSize.store(std::uint64_t(w) | (std::uint64_t(h) << 32), std::memory_order_release);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* /*lpfnTimer*/) {
    // An ID already in use gets the new interval; without a native window the entry waits for
    // AttachNative.
    m_timers[nIDEvent] = nElapse;
    if (m_hWnd != nullptr) m_hWnd->StartTimer(nIDEvent, nElapse);
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    if (m_hWnd != nullptr) m_hWnd->StopTimer(nIDEvent);
    return m_timers.erase(nIDEvent) != 0;
}

UINT CWnd::GetTimerInterval(UINT_PTR nIDEvent) const {
    const auto it = m_timers.find(nIDEvent);
    // 0 stands for no timer of that ID.
    return it != m_timers.end() ? it->second : 0;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& /*cs*/) { return TRUE; }

CDC* CWnd::GetDC() {
    RECT rc;
    GetClientRect(&rc);
    if (m_hWnd != nullptr) {
        // Pixels that the native window provides come first; without them the surface uses a block
        // of its own, sized to the client area.
        if (CDC* pDC = m_hWnd->OpenSurface(rc.right, rc.bottom)) return pDC;
    }
    return m_surface.Open(rc.right, rc.bottom);
}

int CWnd::ReleaseDC(CDC* /*pDC*/) {
    // Must come before GetChangedRects, because closing is what collects the rectangles that the
    // DC drew.
    m_surface.Close();
    if (m_hWnd != nullptr) m_hWnd->SurfaceUpdated(m_surface.GetChangedRects());
    return 1;
}
