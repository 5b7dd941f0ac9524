// The field's picture and its window life: the off-screen surface, the
// render timer and the tear-down.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "ball/BallThread.h"
#include "field/CaromixView.h"
#include "platform/SpareRoom.h"
#include "platform/raster/RectUnion.h"

int g_bDrawing = 0;

namespace {
constexpr int kMinSurfaceWidth = 1600;
constexpr int kMinSurfaceHeight = 1200;
// How many balls ahead a frame asks for the memory of the next ones.
constexpr std::size_t kPrefetchBalls = 16;

// Calls fn on each of the frame's balls in list order, asking ahead for the
// memory of the balls it comes to next: each ball's own memory
// kPrefetchBalls ahead, then, half as far ahead, once that has come, what it
// points to. Every walk of the frame over its balls goes through here.
template <class Fn>
void ForEachPrefetching(std::vector<std::pair<CBallThread*, RECT>>& balls, Fn fn) {
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (i + kPrefetchBalls < balls.size()) balls[i + kPrefetchBalls].first->PrefetchForDraw();
        if (i + kPrefetchBalls / 2 < balls.size()) balls[i + kPrefetchBalls / 2].first->PrefetchPointedToForDraw();
        fn(balls[i]);
    }
}
}  // namespace

BOOL CCaromixView::PreCreateWindow(CREATESTRUCT& cs) { return CView::PreCreateWindow(cs); }

void CCaromixView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (m_dcMem.GetSafeHdc() == nullptr) CreateSurface();
    RedrawAllNextFrame();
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
        GatherSquares();
        const std::vector<RECT>* pChanged = PlanDamage(nWidth, nHeight) ? &m_changed : nullptr;
        m_dcMem.SelectClipRects(pChanged);
        m_dcMem.BitBlt(0, 0, nWidth, nHeight, nullptr, 0, 0, WHITENESS);
        DrawBalls();
        CopyToWindow(pChanged, nWidth, nHeight);
        m_dcMem.SelectClipRects(nullptr);
        RememberFrame(nWidth, nHeight);
    }
    g_bDrawing = 0;
}

// Each ball's square is read once, so the damage and the drawing agree on
// where it lands. The list as last published; balls not started yet drop
// out.
void CCaromixView::GatherSquares() {
    m_frameBalls.clear();
    for (CBallThread* pBall : m_listOrder) m_frameBalls.emplace_back(pBall, RECT{});
    std::size_t nDrawn = 0;
    ForEachPrefetching(m_frameBalls, [&](std::pair<CBallThread*, RECT>& ball) {
        if (ball.first->GetDrawSquare(ball.second)) m_frameBalls[nDrawn++] = ball;
    });
    m_frameBalls.resize(nDrawn);
}

// Every ball in list order, in the mode the user chose. The brushes are
// asked for again too: the planning in between has let them go.
void CCaromixView::DrawBalls() {
    const int nOldMode = m_bXor ? m_dcMem.SetROP2(R2_NOTXORPEN) : m_dcMem.GetROP2();
    ForEachPrefetching(m_frameBalls,
                       [this](std::pair<CBallThread*, RECT>& ball) { ball.first->Draw(&m_dcMem, ball.second); });
    m_dcMem.SetROP2(nOldMode);
}

// A ball is drawn over both its squares, so one box around the two covers
// it. Lists keep their order and new balls come last, so each is looked for
// a few places on from the last one found in the last frame's list; one that
// is not there, and a ball that has gone, bring their squares alone. Around
// the boxes nothing changes, so neither the surface nor the window needs
// more: the X server copies every pixel it is given.
bool CCaromixView::GatherChangedSquares(int nWidth, int nHeight, std::int64_t nMaxArea) {
    constexpr std::size_t kLookAhead = 8;
    const RECT field{0, 0, nWidth, nHeight};
    std::int64_t nArea = 0;  // at least the union's
    m_changed.clear();
    const auto add = [&](const RECT& rc) {
        RECT on;
        if (!IntersectRect(&on, &rc, &field)) return true;
        m_changed.push_back(on);
        nArea += std::int64_t(on.right - on.left) * (on.bottom - on.top);
        return nArea <= nMaxArea;
    };
    std::size_t j = 0;
    for (const auto& [pBall, rc] : m_frameBalls) {
        std::size_t k = j;
        while (k < std::min(m_lastBalls.size(), j + kLookAhead) && m_lastBalls[k].first != pBall) ++k;
        if (k == m_lastBalls.size() || m_lastBalls[k].first != pBall) {
            if (!add(rc)) return false;
            continue;
        }
        for (; j < k; ++j) {
            if (!add(m_lastBalls[j].second)) return false;
        }
        RECT box;
        UnionRect(&box, &rc, &m_lastBalls[j++].second);
        if (!add(box)) return false;
    }
    for (; j < m_lastBalls.size(); ++j) {
        if (!add(m_lastBalls[j].second)) return false;
    }
    m_changed = DisjointUnion(m_changed);
    return true;
}

void CCaromixView::CopyToWindow(const std::vector<RECT>* pChanged, int nWidth, int nHeight) {
    CDC* pDC = GetDC();
    pDC->SelectClipRects(pChanged);
    pDC->BitBlt(0, 0, nWidth, nHeight, &m_dcMem, 0, 0, SRCCOPY);
    ReleaseDC(pDC);
}

// This frame's squares and state, for the next frame's damage.
void CCaromixView::RememberFrame(int nWidth, int nHeight) {
    m_lastBalls.swap(m_frameBalls);
    m_frameBalls.clear();
    GiveBackSpareRoom(m_frameBalls, m_lastBalls.size());
    GiveBackSpareRoom(m_changed, m_changed.size());
    m_szLastFrame = SIZE{nWidth, nHeight};
    m_bLastXor = m_bXor;
    m_bRedrawAll = FALSE;
}

BOOL CCaromixView::PlanDamage(int nWidth, int nHeight) {
    if (m_bRedrawAll || m_szLastFrame.cx != nWidth || m_szLastFrame.cy != nHeight || m_bLastXor != m_bXor) {
        return FALSE;
    }
    // Past a quarter of the field, or in very many pieces, drawing what
    // changed costs more than it saves; a crowded field knows it before all
    // its squares are in.
    constexpr std::size_t kMaxPieces = 4096;
    const std::int64_t nQuarter = std::int64_t(nWidth) * nHeight / 4;
    return GatherChangedSquares(nWidth, nHeight, nQuarter) && m_changed.size() <= kMaxPieces;
}

// The window system may have lost any part of the window.
void CCaromixView::OnDraw(CDC* /*pDC*/) {
    if (GetDocument() == nullptr) return;
    RedrawAllNextFrame();
    DrawField();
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
