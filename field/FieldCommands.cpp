// What the user does to the field: clicks, the commands, their update rules
// and the caption.
#include <cmath>
#include <new>
#include <vector>

#include "ball/BallThread.h"
#include "ball/StopEvent.h"
#include "field/CaromixView.h"
#include "field/FormatText.h"
#include "platform/core/DelayPoint.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Document.h"
#include "platform/ui/PaintingSleep.h"

namespace {
// A toggle makes 1 of 0 and 0 of anything else.
BOOL Toggled(BOOL b) { return b == 0 ? TRUE : FALSE; }

// A remainder with the sign of the dividend. A divisor of 0 (a client side of
// exactly one diameter) leaves a range of one value: the offset 0.
int Remainder(int nValue, int nDivisor) { return nDivisor != 0 ? nValue % nDivisor : 0; }

constexpr DWORD kResetPause = 25;  // ms after each ball that Reset removes
}  // namespace

void CCaromixView::StartBall(int x, int y) {
    auto* pBall = static_cast<CBallThread*>(
        AfxBeginThread(RUNTIME_CLASS(CBallThread), THREAD_PRIORITY_BELOW_NORMAL, 0, CREATE_SUSPENDED, nullptr));
    if (pBall == nullptr) return;
    pBall->m_nStartX = x;
    pBall->m_nStartY = y;
    pBall->m_pView = this;
    pBall->m_bAutoDelete = FALSE;
    ResumeThread(pBall->m_hThread);
    CAROMIX_DELAY_POINT("Field.StartBall");
    POSITION listed = nullptr;
    try {
        listed = m_BallList.AddTail(pBall);
        PublishRoster();
    } catch (const std::bad_alloc&) {
        // No memory to list the ball: refused, as when its thread cannot be
        // created. No roster listed it, so it goes as soon as its thread has
        // ended, within a tick.
        if (listed != nullptr) m_BallList.RemoveAt(listed);
        pBall->MarkRemoved();
        pBall->PostThreadMessage(WM_QUIT, 0, 0);
        WaitForSingleObject(pBall->m_hThread, INFINITE);
        delete pBall;
        return;
    }
    UpdateCaption();
}

int CCaromixView::GetSelectedCount() const {
    int nSelected = 0;
    for (POSITION pos = m_BallList.GetHeadPosition(); pos != nullptr;) {
        if (static_cast<CBallThread*>(m_BallList.GetNext(pos))->m_bSelected) ++nSelected;
    }
    return nSelected;
}

void CCaromixView::UpdateCaption() {
    // Without the memory for its text the caption keeps what it says until
    // the next change writes it again: let through, the exception would end
    // the program from inside the window system's event loop.
    try {
        const int nSelected = m_BallList.IsEmpty() ? 0 : GetSelectedCount();
        const std::wstring suffix = nSelected >= 1 ? FormatText(L"; %d Selected", nSelected) : std::wstring();
        const std::wstring text = FormatText(L"%d Balls", int(m_BallList.GetCount())) + suffix;
        if (CDocument* pDoc = GetDocument()) pDoc->SetTitle(text);
        // A screen reader hears the counts from the field itself.
        SetAccessibleText(L"Ball field", text);
    } catch (const std::bad_alloc&) {
    }
}

void CCaromixView::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
    for (POSITION pos = m_BallList.GetHeadPosition(); pos != nullptr;) {
        auto* pBall = static_cast<CBallThread*>(m_BallList.GetNext(pos));
        float fX = 0.0f;
        float fY = 0.0f;
        if (!pBall->GetCentre(fX, fY)) continue;  // not started: not on the field yet for clicks
        const float dx = fX - static_cast<float>(point.x);
        const float dy = fY - static_cast<float>(point.y);
        const float fDistSq = dx * dx + dy * dy;
        const float d = std::sqrt(fDistSq);
        if (static_cast<float>(m_nRadius) >= d) {
            pBall->m_bSelected = Toggled(pBall->m_bSelected);
            RedrawAllNextFrame();
            UpdateCaption();
            return;
        }
    }
    StartBall(point.x, point.y);
}

void CCaromixView::OnNewBall() {
    GetClientRect(&m_rcClient);
    const int nWidth = m_rcClient.right - m_rcClient.left;
    const int nHeight = m_rcClient.bottom - m_rcClient.top;
    const int r = m_nRadius;
    const int y = r + Remainder(crt::rand(), nHeight - 2 * r);
    const int x = r + Remainder(crt::rand(), nWidth - 2 * r);
    StartBall(x, y);
}

void CCaromixView::OnFileDelete() {
    std::vector<CBallThread*> removed;
    for (POSITION pos = m_BallList.GetHeadPosition(); pos != nullptr;) {
        const POSITION current = pos;
        auto* pBall = static_cast<CBallThread*>(m_BallList.GetNext(pos));
        if (pBall->m_bSelected) {
            m_BallList.RemoveAt(current);
            CAROMIX_DELAY_POINT("Field.Delete");
            pBall->MarkRemoved();
            removed.push_back(pBall);
        }
    }
    if (!removed.empty()) {
        const std::uint64_t nVersion = PublishRoster();
        for (CBallThread* pBall : removed) EndBallThread(pBall, nVersion);
    }
    FreeRetiredBalls();
    UpdateCaption();
}

void CCaromixView::OnFileReset() {
    g_evStopBalls.SetEvent();
    while (!m_BallList.IsEmpty()) {
        auto* pBall = static_cast<CBallThread*>(m_BallList.RemoveHead());
        pBall->MarkRemoved();
        CAROMIX_DELAY_POINT("Field.Reset");
        const std::uint64_t nVersion = PublishRoster();
        AfxPaintingSleep(kResetPause);  // the field keeps showing the balls go
        EndBallThread(pBall, nVersion);
    }
    g_evStopBalls.ResetEvent();
    FreeRetiredBalls();
    UpdateCaption();
}

void CCaromixView::OnEditUnselectAll() {
    for (POSITION pos = m_BallList.GetHeadPosition(); pos != nullptr;) {
        static_cast<CBallThread*>(m_BallList.GetNext(pos))->m_bSelected = FALSE;
    }
    RedrawAllNextFrame();
    UpdateCaption();
}

void CCaromixView::OnEditFree() {
    m_bBumping = FALSE;
    m_bGlancing = FALSE;
}

void CCaromixView::OnEditGlancing() { m_bGlancing = Toggled(m_bGlancing); }
void CCaromixView::OnEditBumping() { m_bBumping = Toggled(m_bBumping); }
void CCaromixView::OnViewXor() {
    m_bXor = Toggled(m_bXor);
    RedrawAllNextFrame();
}

void CCaromixView::OnUpdateFileReset(CCmdUI* pCmdUI) { pCmdUI->Enable(BOOL(m_BallList.GetCount())); }
void CCaromixView::OnUpdateSelection(CCmdUI* pCmdUI) { pCmdUI->Enable(GetSelectedCount()); }
void CCaromixView::OnUpdateEditFree(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bBumping == 0 && m_bGlancing == 0 ? 1 : 0); }
void CCaromixView::OnUpdateEditGlancing(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bGlancing); }
void CCaromixView::OnUpdateEditBumping(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bBumping); }
void CCaromixView::OnUpdateViewXor(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bXor); }
