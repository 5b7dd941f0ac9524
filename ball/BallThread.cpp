#include "ball/BallThread.h"

#include <limits>

#include "ball/BallCollision.h"
#include "ball/BallField.h"
#include "ball/BallMotion.h"
#include "ball/BallRoster.h"
#include "ball/BallStart.h"
#include "ball/CentreCell.h"
#include "ball/RosterHold.h"
#include "ball/StopEvent.h"
#include "platform/core/DelayPoint.h"
#include "platform/core/Runtime.h"

IMPLEMENT_DYNCREATE(CBallThread, CWinThread)

// The centre has no value until InitBall; NaN makes every cheap test send
// the pair to the locked path, which skips balls that are not started.
CBallThread::CBallThread()
    : m_fX(std::numeric_limits<float>::quiet_NaN()), m_fY(std::numeric_limits<float>::quiet_NaN()) {}

// A ball is freed only once no roster lists it, so no pass can read its cell
// any more.
CBallThread::~CBallThread() {
    if (m_pCentreCell != nullptr) m_pView->m_Roster.ReleaseCell(m_pCentreCell);
}

BOOL CBallThread::InitInstance() { return TRUE; }

BOOL CBallThread::OnIdle(LONG lCount) {
    BallLoop();
    return CWinThread::OnIdle(lCount);
}

void CBallThread::InitBall(int x, int y) {
    crt::srand(static_cast<unsigned int>(crt::_time64(nullptr)));
    ApplyStart(x, y, DrawBallStart());
}

void CBallThread::ApplyStart(int x, int y, const BallStart& start) {
    m_crFill = start.crFill;
    for (CBrush* pBrush : {&m_brHatchXor, &m_brHatch, &m_brFill}) pBrush->DeleteObject();
    m_brFill.CreateSolidBrush(start.crFill);
    m_brHatch.CreateHatchBrush(HS_DIAGCROSS, HatchColour(start.crFill));
    m_brHatchXor.CreateHatchBrush(HS_DIAGCROSS, HatchXorColour(start.crFill));
    {
        CMutexLock lock(m_mxMotion);
        StoreKinematics({static_cast<float>(x), static_cast<float>(y), start.fVX, start.fVY});
    }
    m_bStarted.store(true, std::memory_order_release);  // publishes the brushes too
}

int CBallThread::BallLoop() {
    InitBall(m_nStartX, m_nStartY);
    RunTicks();
    m_bLoopLeft.store(true, std::memory_order_release);
    return 0;
}

void CBallThread::RunTicks() {
    if (WaitForSingleObject(g_evStopBalls, 0) != WAIT_TIMEOUT) return;
    CRosterHold roster;
    while (Tick(roster)) {
        Sleep(static_cast<DWORD>(m_pView->m_nPeriod));
        if (WaitForSingleObject(g_evStopBalls, 0) != WAIT_TIMEOUT) return;
    }
}

bool CBallThread::Tick() {
    CRosterHold roster;
    return Tick(roster);
}

bool CBallThread::Tick(CRosterHold& roster) {
    m_pView->GetClientRect(&m_rcClient);
    const int nRadius = m_pView->m_nRadius;
    {
        CMutexLock lock(m_mxMotion);
        CAROMIX_DELAY_POINT("BallThread.Walls");
        BallKinematics k = LoadKinematics();
        m_rcBall = BoundingSquare(k.fX, k.fY, nRadius);
        WallStep(k, m_rcBall, m_rcClient);
        StoreKinematics(k);
    }

    roster.Refresh(m_pView->m_Roster, this);
    const std::ptrdiff_t nIndex = roster.Index();
    CAROMIX_DELAY_POINT("BallThread.BeforePass");
    // Not listed: either removed for good, or not appended by its creator
    // yet; only the first ends the loop.
    if (nIndex < 0 && IsRemoved()) return false;
    if (nIndex >= 0 && (m_pView->m_bBumping || m_pView->m_bGlancing)) CollisionPass(roster.Roster(), nIndex);

    CMutexLock lock(m_mxMotion);
    BallKinematics k = LoadKinematics();
    AdvanceStep(k);
    StoreKinematics(k);
    m_nTicks.store(m_nTicks.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    return true;
}

void CBallThread::CollisionPass(const CBallRoster& roster, std::ptrdiff_t nIndex) {
    const int nRadius = m_pView->m_nRadius;
    const auto& balls = roster.Balls();
    const CCentreCell& self = roster.CellOf(std::size_t(nIndex));
    float fSelfX = 0.0f;
    float fSelfY = 0.0f;
    self.Load(fSelfX, fSelfY);
    roster.ForEachCellFrom(std::size_t(nIndex) + 1, [&](std::size_t j, const CCentreCell& other) {
        float fOtherX = 0.0f;
        float fOtherY = 0.0f;
        other.Load(fOtherX, fOtherY);
        if (CannotTouch(fSelfX, fSelfY, fOtherX, fOtherY, nRadius)) return;
        Collide(balls[j]);
        self.Load(fSelfX, fSelfY);  // a glancing push may have moved this ball
    });
}

void CBallThread::Collide(CBallThread* pOther) {
    CMutexLock lockSelf(m_mxMotion);
    CAROMIX_DELAY_POINT("BallThread.Collide");
    CMutexLock lockOther(pOther->m_mxMotion);
    if (!IsStarted() || !pOther->IsStarted() || IsRemoved() || pOther->IsRemoved()) return;
    BallKinematics self = LoadKinematics();
    BallKinematics other = pOther->LoadKinematics();
    CollidePair(self, other, m_pView->m_nRadius, m_pView->m_bGlancing, m_pView->m_bBumping);
    StoreKinematics(self);
    pOther->StoreKinematics(other);
}

void CBallThread::Draw(CDC* pDC) {
    RECT rc;
    if (GetDrawSquare(rc)) Draw(pDC, rc);
}

BOOL CBallThread::GetDrawSquare(RECT& rcSquare) const {
    float fX = 0.0f;
    float fY = 0.0f;
    if (!GetCentre(fX, fY)) return FALSE;
    rcSquare = BoundingSquare(fX, fY, m_pView->m_nRadius);
    return TRUE;
}

void CBallThread::Draw(CDC* pDC, const RECT& rcSquare) {
    if (!IsStarted()) return;
    {
        // The GUI never waits for a ball thread to draw its ball.
        if (m_mxMotion.try_lock()) {
            CMutexLock lock(m_mxMotion, std::adopt_lock);
            CAROMIX_DELAY_POINT("BallThread.Draw");
            m_rcBall = rcSquare;
        }
    }
    const RECT& rc = rcSquare;
    CBrush* pOldBrush = pDC->SelectObject(&m_brFill);
    pDC->Ellipse(rc.left, rc.top, rc.right, rc.bottom);
    pDC->SelectObject(pOldBrush);
    if (m_bSelected) {
        pOldBrush = pDC->SelectObject(m_pView->m_bXor ? &m_brHatchXor : &m_brHatch);
        const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
        pDC->Ellipse(rc.left, rc.top, rc.right, rc.bottom);
        pDC->SetBkMode(nOldBkMode);
        pDC->SelectObject(pOldBrush);
    }
}

void CBallThread::PrefetchForDraw() const {
    __builtin_prefetch(&m_bSelected);    // with m_pView
    __builtin_prefetch(&m_mxMotion, 1);  // Draw's try_lock writes it, and m_rcBall beside it
    __builtin_prefetch(&m_bStarted);     // with the centre cell's pointer and the brushes
}

void CBallThread::PrefetchPointedToForDraw() const {
    if (const CCentreCell* pCell = GetCentreCell(); pCell != nullptr) __builtin_prefetch(pCell);
    // The brush is the ball thread's until the started flag publishes it.
    if (IsStarted() && m_brFill.m_hObject != nullptr) __builtin_prefetch(m_brFill.m_hObject);
}

RECT CBallThread::GetBallRect() const {
    CMutexLock lock(m_mxMotion);
    return m_rcBall;
}

BOOL CBallThread::GetCentre(float& fX, float& fY) const {
    if (!IsStarted()) return FALSE;
    // A listed ball shows its centre in its cell, which the GUI reads without
    // waiting for the ball's lock.
    if (const CCentreCell* pCell = GetCentreCell(); pCell != nullptr) {
        pCell->Load(fX, fY);
        return TRUE;
    }
    CMutexLock lock(m_mxMotion);
    fX = m_fX;
    fY = m_fY;
    return TRUE;
}

BallKinematics CBallThread::GetKinematics() const {
    CMutexLock lock(m_mxMotion);
    return LoadKinematics();
}

void CBallThread::SetKinematics(const BallKinematics& k) {
    {
        CMutexLock lock(m_mxMotion);
        StoreKinematics(k);
    }
    m_bStarted.store(true, std::memory_order_release);
}

void CBallThread::AttachCentreCell(CCentreCell* pCell) {
    CMutexLock lock(m_mxMotion);
    m_pCentreCell = pCell;
    m_pCentreCell->Store(m_fX, m_fY);
}

BallKinematics CBallThread::LoadKinematics() const { return {m_fX, m_fY, m_fVX, m_fVY}; }

void CBallThread::StoreKinematics(const BallKinematics& k) {
    m_fX = k.fX;
    m_fY = k.fY;
    m_fVX = k.fVX;
    m_fVY = k.fVY;
    if (m_pCentreCell != nullptr) m_pCentreCell->Store(k.fX, k.fY);
}
