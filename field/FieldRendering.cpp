// The field's picture and its window life: the off-screen surface, the
// render timer and the tear-down.
#include <algorithm>

#include "ball/BallThread.h"
#include "field/CaromixView.h"

int g_bDrawing = 0;

namespace {
constexpr int kMinSurfaceWidth = 1600;
constexpr int kMinSurfaceHeight = 1200;
}  // namespace

BOOL CCaromixView::PreCreateWindow(CREATESTRUCT& cs) { return CView::PreCreateWindow(cs); }

void CCaromixView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (m_dcMem.GetSafeHdc() == nullptr) CreateSurface();
    UpdateCaption();
    SetTimer(ID_TIMER_DRAW, UINT(m_nPeriod), nullptr);  // replaces a timer of an earlier call
    if (m_pDlgHelp == nullptr && s_pfnCreateHelpDlg != nullptr) {
        m_pDlgHelp.reset(s_pfnCreateHelpDlg());
        m_pDlgHelp->m_pView = this;
    }
}

void CCaromixView::CreateSurface() {
    CDC* pDC = GetDC();
    m_dcMem.CreateCompatibleDC(pDC);
    const int nHeight = std::max(m_dcMem.GetDeviceCaps(VERTRES), kMinSurfaceHeight);
    const int nWidth = std::max(m_dcMem.GetDeviceCaps(HORZRES), kMinSurfaceWidth);
    // When the display's bitmap is refused (more pixels than a surface holds,
    // or more memory than there is), the smallest one still shows the field's
    // top left 1600 by 1200 pixels; beyond them the window stays white.
    const BOOL bBitmap = m_bmpMem.CreateCompatibleBitmap(pDC, nWidth, nHeight) ||
                         m_bmpMem.CreateCompatibleBitmap(pDC, kMinSurfaceWidth, kMinSurfaceHeight);
    ReleaseDC(pDC);
    if (!bBitmap) {
        m_dcMem.DeleteDC();
        return;
    }
    m_pOldBitmap = m_dcMem.SelectObject(static_cast<CGdiObject*>(&m_bmpMem));
}

void CCaromixView::FreeSurface() {
    if (m_pOldBitmap != nullptr) m_dcMem.SelectObject(m_pOldBitmap);
    m_pOldBitmap = nullptr;
    m_bmpMem.DeleteObject();
    m_dcMem.DeleteDC();
}

void CCaromixView::DrawField() {
    if (g_bDrawing != 0) return;
    g_bDrawing = 1;
    GetClientRect(&m_rcClient);
    const int nWidth = m_rcClient.right - m_rcClient.left;
    const int nHeight = m_rcClient.bottom - m_rcClient.top;
    if (m_dcMem.GetSafeHdc() != nullptr) {
        m_dcMem.BitBlt(0, 0, nWidth, nHeight, nullptr, 0, 0, WHITENESS);
        const int nOldMode = m_bXor ? m_dcMem.SetROP2(R2_NOTXORPEN) : m_dcMem.GetROP2();
        for (POSITION pos = m_BallList.GetHeadPosition(); pos != nullptr;) {
            static_cast<CBallThread*>(m_BallList.GetNext(pos))->Draw(&m_dcMem);
        }
        m_dcMem.SetROP2(nOldMode);
        CDC* pDC = GetDC();
        pDC->BitBlt(0, 0, nWidth, nHeight, &m_dcMem, 0, 0, SRCCOPY);
        ReleaseDC(pDC);
    }
    g_bDrawing = 0;
}

void CCaromixView::OnDraw(CDC* /*pDC*/) {
    if (GetDocument() != nullptr) DrawField();
}

void CCaromixView::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == ID_TIMER_DRAW) {
        DrawField();
        FreeRetiredBalls();
    }
    Default();
}

void CCaromixView::OnDestroy() {
    KillTimer(ID_TIMER_DRAW);
    OnFileReset();
    FreeSurface();
}
