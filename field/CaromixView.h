// CCaromixView: the ball field, the single view of the single document.
//
// Thread-safety. The GUI thread runs every handler. What the ball threads
// read is the CBallField part (ball/BallField.h): the period, the radius,
// the collision switches, the client rectangle and the roster board. The
// list m_BallList itself, m_rcClient and the rest are the GUI thread's
// alone. The view outlives every ball thread: its destructor ends them all
// and frees every ball.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ball/BallField.h"
#include "field/BallRetirement.h"
#include "field/ViewHelpDlg.h"
#include "platform/WinDef.h"
#include "platform/core/ObList.h"
#include "platform/raster/Dc.h"
#include "platform/ui/View.h"

class CBallThread;
class CCmdUI;

// The view's render timer.
constexpr UINT_PTR ID_TIMER_DRAW = 137;

// 1 while a render is under way. The GUI thread's alone.
extern int g_bDrawing;

class CCaromixView : public CView, public CBallField {
    DECLARE_DYNCREATE(CCaromixView)
public:
    CCaromixView();
    ~CCaromixView() override;

    // --- Field state ---------------------------------------------------
    // GUI thread only: the balls on the field, in creation order. A ball in
    // the list is drawn, counted, hit by clicks and collided with.
    CObList m_BallList{10};
    // The period, the radius, the switches and the roster board are the
    // CBallField part. GUI thread only:
    RECT m_rcClient{};
    CDC m_dcMem;  // the off-screen surface, at least 1600 by 1200
    CBitmap m_bmpMem;
    CGdiObject* m_pOldBitmap = nullptr;
    // Made, hidden, at the end of the first initial update, once the shell
    // has installed s_pfnCreateHelpDlg; it goes with the view.
    std::unique_ptr<CViewHelpDlg> m_pDlgHelp;
    // The shell's maker of the help dialog; none without the shell.
    static CViewHelpDlg* (*s_pfnCreateHelpDlg)();

    // Any thread: the window's client-size snapshot.
    BOOL GetClientRect(RECT* lpRect) const override { return CWnd::GetClientRect(lpRect); }

    // --- Commands (GUI thread) -------------------------------------------
    // Starts a ball centred at (x, y). Nothing changes when its thread
    // cannot be created.
    void StartBall(int x, int y);
    // Sets the document's title to the ball and selection counts.
    void UpdateCaption();
    int GetSelectedCount() const;

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnNewBall();
    void OnFileDelete();
    void OnFileReset();
    void OnEditUnselectAll();
    void OnEditFree();
    void OnEditGlancing();
    void OnEditBumping();
    void OnViewXor();
    // Shows the help dialog in its normal state; a visible one stays.
    void OnHelpHelp();

    void OnUpdateFileReset(CCmdUI* pCmdUI);
    void OnUpdateSelection(CCmdUI* pCmdUI);  // Delete and Unselect All
    void OnUpdateEditFree(CCmdUI* pCmdUI);
    void OnUpdateEditGlancing(CCmdUI* pCmdUI);
    void OnUpdateEditBumping(CCmdUI* pCmdUI);
    void OnUpdateViewXor(CCmdUI* pCmdUI);

    // --- Rendering and window life ---------------------------------------
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Makes the off-screen surface (once: a repeated call reuses it), sets
    // the caption, starts the render timer and makes the help dialog (once
    // as well).
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    // The program ends without closing its window (the display is gone):
    // every ball leaves the field at once, without Reset's pauses, and
    // their threads end before this returns.
    void OnEndSession(BOOL bEnding);
    // Whitens the surface, draws every ball in list order (mixing colours
    // when m_bXor is set) and copies the picture to the window in one piece.
    // Only the part that can have changed since the last frame is whitened,
    // drawn and copied: a box around each ball's square of the last frame
    // and of this one, or everything after a resize, a paint, an XOR
    // switch or a change of selection. The window shows the same pixels as
    // if everything had been drawn again.
    void DrawField();
    // The next frame draws and copies everything.
    void RedrawAllNextFrame() { m_bRedrawAll = TRUE; }

    // Frees the balls that have left the field once nothing can reach them.
    void FreeRetiredBalls() { m_Retired.FreeUnreachable(m_Roster); }
    // Balls that have left the field and are not freed yet.
    std::size_t GetRetiredCount() const { return m_Retired.GetCount(); }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Publishes m_BallList to the ball threads, and keeps it in
    // m_listOrder; returns the new version. Every change of the list is
    // published before the next frame. When memory runs out it throws
    // std::bad_alloc, and both keep the list as it was published last.
    std::uint64_t PublishRoster();
    // Tells the thread of a ball that has left the field to end, and hands
    // the ball to m_Retired, which frees it once nothing reaches it.
    void EndBallThread(CBallThread* pBall, std::uint64_t nVersion);
    // Takes every ball off the field at once, ends all their threads and
    // frees them.
    void RemoveAllNow();
    // The surface of OnInitialUpdate; nothing is left of it when either
    // part cannot be made, and rendering then draws nothing.
    void CreateSurface();
    void FreeSurface();

    // DrawField's steps. The balls of the frame with the squares they are
    // drawn over, into m_frameBalls.
    void GatherSquares();
    // Whether the coming frame draws only what changed (m_changed); FALSE
    // when it draws everything.
    BOOL PlanDamage(int nWidth, int nHeight);
    void DrawBalls();
    // Where this frame's picture can differ from the last one's, into
    // m_changed as disjoint rectangles: each ball's last square and its new
    // one, on the width x height field. False, with m_changed unfinished,
    // once their areas add up to more than nMaxArea.
    bool GatherChangedSquares(int nWidth, int nHeight, std::int64_t nMaxArea);
    // The surface's picture to the window, in one piece, within pChanged
    // (everything when it is null).
    void CopyToWindow(const std::vector<RECT>* pChanged, int nWidth, int nHeight);
    // Keeps what the next frame needs to know of this one.
    void RememberFrame(int nWidth, int nHeight);

    CBallRetirement m_Retired;

    // The GUI thread's: what the last frame drew, for the next one to know
    // what changed.
    BOOL m_bRedrawAll = TRUE;
    SIZE m_szLastFrame{};
    BOOL m_bLastXor = FALSE;
    std::vector<std::pair<CBallThread*, RECT>> m_lastBalls;
    // m_BallList as last published: a frame walks this vector rather than
    // the list's scattered nodes.
    std::vector<CBallThread*> m_listOrder;
    // This frame's balls with the squares they are drawn over, and the
    // squares where it changes the picture.
    std::vector<std::pair<CBallThread*, RECT>> m_frameBalls;
    std::vector<RECT> m_changed;
};
