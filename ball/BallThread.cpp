#include "ball/BallThread.h"

#include <limits>

#include "ball/BallCollision.h"
#include "ball/BallMotion.h"
#include "ball/BallRoster.h"
#include "ball/BallStart.h"
#include "ball/StopEvent.h"
#include "field/CaromixView.h"
#include "platform/core/DelayPoint.h"
#include "platform/core/Runtime.h"

IMPLEMENT_DYNCREATE(CBallThread, CWinThread)

// The centre has no value until InitBall; NaN makes every cheap test send
// the pair to the locked path, which skips balls that are not started.
CBallThread::CBallThread()
    : m_centre({std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()}) {}

CBallThread::~CBallThread() = default;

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
        std::lock_guard lock(m_mxMotion);
        StoreKinematics({static_cast<float>(x), static_cast<float>(y), start.fVX, start.fVY});
    }
    m_bStarted.store(true, std::memory_order_release);  // publishes the brushes too
}

int CBallThread::BallLoop() {
    InitBall(m_nStartX, m_nStartY);
    if (WaitForSingleObject(g_evStopBalls, 0) != WAIT_TIMEOUT) return 0;
    while (Tick()) {
        Sleep(static_cast<DWORD>(m_pView->m_nPeriod));
        if (WaitForSingleObject(g_evStopBalls, 0) != WAIT_TIMEOUT) return 0;
    }
    return 0;
}

bool CBallThread::Tick() {
    m_pView->GetClientRect(&m_rcClient);
    const int nRadius = m_pView->m_nRadius;
    {
        std::lock_guard lock(m_mxMotion);
        CAROMIX_DELAY_POINT("BallThread.Walls");
        BallKinematics k = LoadKinematics();
        m_rcBall = BoundingSquare(k.fX, k.fY, nRadius);
        WallStep(k, m_rcBall, m_rcClient);
        StoreKinematics(k);
    }

    const std::shared_ptr<const CBallRoster> roster = m_pView->m_Roster.Acquire();
    const std::ptrdiff_t nIndex = roster->Find(this);
    CAROMIX_DELAY_POINT("BallThread.BeforePass");
    // Not listed: either removed for good, or not appended by its creator
    // yet; only the first ends the loop.
    if (nIndex < 0 && IsRemoved()) return false;
    if (nIndex >= 0 && (m_pView->m_bBumping || m_pView->m_bGlancing)) CollisionPass(*roster, nIndex);

    std::lock_guard lock(m_mxMotion);
    BallKinematics k = LoadKinematics();
    AdvanceStep(k);
    StoreKinematics(k);
    return true;
}

void CBallThread::CollisionPass(const CBallRoster& roster, std::ptrdiff_t nIndex) {
    const int nRadius = m_pView->m_nRadius;
    const auto& balls = roster.Balls();
    for (auto it = balls.begin() + nIndex + 1; it != balls.end(); ++it) {
        CBallThread* pOther = *it;
        const BallCentre self = m_centre.Load();
        const BallCentre other = pOther->m_centre.Load();
        if (CannotTouch(self.fX, self.fY, other.fX, other.fY, nRadius)) continue;
        Collide(pOther);
    }
}

void CBallThread::Collide(CBallThread* pOther) {
    std::lock_guard lockSelf(m_mxMotion);
    CAROMIX_DELAY_POINT("BallThread.Collide");
    std::lock_guard lockOther(pOther->m_mxMotion);
    if (!IsStarted() || !pOther->IsStarted() || IsRemoved() || pOther->IsRemoved()) return;
    BallKinematics self = LoadKinematics();
    BallKinematics other = pOther->LoadKinematics();
    CollidePair(self, other, m_pView->m_nRadius, m_pView->m_bGlancing, m_pView->m_bBumping);
    StoreKinematics(self);
    pOther->StoreKinematics(other);
}

void CBallThread::Draw(CDC* pDC) {
    if (!IsStarted()) return;
    CAROMIX_DELAY_POINT("BallThread.Draw");
    const BallCentre centre = m_centre.Load();
    const RECT rc = BoundingSquare(centre.fX, centre.fY, m_pView->m_nRadius);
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

RECT CBallThread::GetBallRect() const {
    std::lock_guard lock(m_mxMotion);
    return m_rcBall;
}

BOOL CBallThread::GetCentre(float& fX, float& fY) const {
    if (!IsStarted()) return FALSE;
    const BallCentre centre = m_centre.Load();
    fX = centre.fX;
    fY = centre.fY;
    return TRUE;
}

BallKinematics CBallThread::GetKinematics() const {
    std::lock_guard lock(m_mxMotion);
    return LoadKinematics();
}

void CBallThread::SetKinematics(const BallKinematics& k) {
    {
        std::lock_guard lock(m_mxMotion);
        StoreKinematics(k);
    }
    m_bStarted.store(true, std::memory_order_release);
}

BallKinematics CBallThread::LoadKinematics() const {
    const BallCentre centre = m_centre.Load();
    return {centre.fX, centre.fY, m_fVX, m_fVY};
}

void CBallThread::StoreKinematics(const BallKinematics& k) {
    m_centre.Store({k.fX, k.fY});
    m_fVX = k.fVX;
    m_fVY = k.fVY;
}
