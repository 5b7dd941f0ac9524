#include "platform/ui/Wnd.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::CWnd() = default;
CWnd::~CWnd() = default;

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = Default();
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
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

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
    return OnCmdMsg(UINT(wParam & 0xFFFF), CN_COMMAND, nullptr, nullptr);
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

LRESULT CWnd::Default() { return 0; }

BOOL CWnd::GetClientRect(RECT* lpRect) const {
    if (lpRect == nullptr) return FALSE;
    const std::uint64_t size = m_clientSize.load(std::memory_order_acquire);
    *lpRect = RECT{0, 0, LONG(std::uint32_t(size)), LONG(std::uint32_t(size >> 32))};
    return TRUE;
}

void CWnd::SetClientSize(int cx, int cy) {
    const auto w = std::uint32_t(cx < 0 ? 0 : cx);
    const auto h = std::uint32_t(cy < 0 ? 0 : cy);
    m_clientSize.store(std::uint64_t(w) | (std::uint64_t(h) << 32), std::memory_order_release);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* /*lpfnTimer*/) {
    m_timers[nIDEvent] = nElapse;
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return m_timers.erase(nIDEvent) != 0; }

UINT CWnd::GetTimerInterval(UINT_PTR nIDEvent) const {
    const auto it = m_timers.find(nIDEvent);
    return it != m_timers.end() ? it->second : 0;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& /*cs*/) { return TRUE; }

CDC* CWnd::GetDC() {
    RECT rc;
    GetClientRect(&rc);
    return m_surface.Open(rc.right, rc.bottom);
}

int CWnd::ReleaseDC(CDC* /*pDC*/) {
    m_surface.Close();
    OnSurfaceUpdated();
    return 1;
}
