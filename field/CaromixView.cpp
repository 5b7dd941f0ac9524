/*
 * Routes the window's messages to their handlers and takes balls out of the field. A removal runs
 * in a fixed order: off the list, marked, a roster published without the ball, its thread told to
 * quit, and the ball retired under that roster's version, which decides when it may be freed.
 */
#include "field/CaromixView.h"

#include <vector>

#include "ball/BallThread.h"
#include "res/Resource.h"

IMPLEMENT_DYNCREATE(CCaromixView, CView)

BEGIN_MESSAGE_MAP(CCaromixView, CView)
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_ENDSESSION()
    ON_COMMAND(ID_FILE_NEW, &CCaromixView::OnNewBall)
    ON_COMMAND(ID_FILE_DELETE, &CCaromixView::OnFileDelete)
    ON_COMMAND(ID_FILE_RESET, &CCaromixView::OnFileReset)
    ON_COMMAND(ID_EDIT_UNSELECTALL, &CCaromixView::OnEditUnselectAll)
    ON_COMMAND(ID_EDIT_FREE, &CCaromixView::OnEditFree)
    ON_COMMAND(ID_EDIT_GLANCING, &CCaromixView::OnEditGlancing)
    ON_COMMAND(ID_EDIT_BUMPING, &CCaromixView::OnEditBumping)
    ON_COMMAND(ID_VIEW_XOR, &CCaromixView::OnViewXor)
    ON_COMMAND(ID_HELP_HELP, &CCaromixView::OnHelpHelp)
    ON_UPDATE_COMMAND_UI(ID_FILE_RESET, &CCaromixView::OnUpdateFileReset)
    ON_UPDATE_COMMAND_UI(ID_FILE_DELETE, &CCaromixView::OnUpdateSelection)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNSELECTALL, &CCaromixView::OnUpdateSelection)
    ON_UPDATE_COMMAND_UI(ID_EDIT_FREE, &CCaromixView::OnUpdateEditFree)
    ON_UPDATE_COMMAND_UI(ID_EDIT_GLANCING, &CCaromixView::OnUpdateEditGlancing)
    ON_UPDATE_COMMAND_UI(ID_EDIT_BUMPING, &CCaromixView::OnUpdateEditBumping)
    ON_UPDATE_COMMAND_UI(ID_VIEW_XOR, &CCaromixView::OnUpdateViewXor)
END_MESSAGE_MAP()

CViewHelpDlg* (*CCaromixView::s_pfnCreateHelpDlg)() = nullptr;

CCaromixView::CCaromixView() = default;

CCaromixView::~CCaromixView() {
    // Comes first because ball threads hold a pointer to this view and read its field state until
    // they end.
    RemoveAllNow();
    FreeSurface();
}

std::uint64_t CCaromixView::PublishRoster() {
    std::vector<CBallThread*> balls;
    balls.reserve(std::size_t(m_BallList.GetCount()));
    for (POSITION pos = m_BallList.GetHeadPosition(); pos != nullptr;) {
        balls.push_back(static_cast<CBallThread*>(m_BallList.GetNext(pos)));
    }
    // The roster takes a copy first: when memory runs out there, the frames'
    // order and the roster both stay as they were.
    const std::uint64_t nVersion = m_Roster.Publish(balls);
    // A swap allocates nothing, so it cannot fail once the roster is out.
    m_listOrder.swap(balls);
    return nVersion;
}

void CCaromixView::EndBallThread(CBallThread* pBall, std::uint64_t nVersion) {
    pBall->PostThreadMessage(WM_QUIT, 0, 0);
    // The version holds the ball back: retired under 7, it stays while roster 6 is alive and can
    // go once the oldest is 7.
    m_Retired.Retire(pBall, nVersion);
}

void CCaromixView::RemoveAllNow() {
    std::vector<CBallThread*> removed;
    while (!m_BallList.IsEmpty()) {
        auto* pBall = static_cast<CBallThread*>(m_BallList.RemoveHead());
        pBall->MarkRemoved();
        removed.push_back(pBall);
    }
    // One roster, now empty, serves the whole batch, so every ball retires under the same version.
    const std::uint64_t nVersion = PublishRoster();
    for (CBallThread* pBall : removed) EndBallThread(pBall, nVersion);
    m_Retired.FreeAll(m_Roster);
}

void CCaromixView::OnEndSession(BOOL bEnding) {
    // FALSE means the session goes on after all, so the balls stay.
    if (bEnding) RemoveAllNow();
}

void CCaromixView::OnHelpHelp() {
    // Null until the first initial update, and afterwards too when no maker was installed.
    if (m_pDlgHelp != nullptr) m_pDlgHelp->ShowWindow(SW_SHOWNORMAL);
}
