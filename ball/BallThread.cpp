/*
 * Runs one ball on its own thread: it draws a random start, then ticks until stopped or removed. A
 * tick reflects the ball at the walls, collides it with the balls behind it in the current roster,
 * and moves it by its velocity. Position and velocity are guarded by mxMotion, which is let go
 * between these steps, so other threads may change them in between. Once a cell is attached, every
 * store copies the centre there, where passes and drawing read it without the lock.
 */
#include "ball/BallThread.h"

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

// A ball is freed only once no roster lists it, so no pass can read its cell
// any more.
CBallThread::~CBallThread() {
    if (m_frame.pCentreCell != nullptr) m_pView->m_Roster.ReleaseCell(m_frame.pCentreCell);
}

BOOL CBallThread::InitInstance() { return TRUE; }

BOOL CBallThread::OnIdle(LONG lCount) {
    // The ball's whole run happens inside this call; the base class gets its turn only after the
    // last tick.
    BallLoop();
    return CWinThread::OnIdle(lCount);
}

void CBallThread::InitBall(int x, int y) {
    crt::srand(static_cast<unsigned int>(crt::_time64(nullptr)));
    ApplyStart(x, y, DrawBallStart());
}

void CBallThread::ApplyStart(int x, int y, const BallStart& start) {
    m_frame.crFill = start.crFill;
    // Empties the brushes of any earlier start before new ones are created in them.
    for (CBrush* pBrush : {&m_frame.brHatchXor, &m_frame.brHatch, &m_frame.brFill}) pBrush->DeleteObject();
    m_frame.brFill.CreateSolidBrush(start.crFill);
    m_frame.brHatch.CreateHatchBrush(HS_DIAGCROSS, HatchColour(start.crFill));
    m_frame.brHatchXor.CreateHatchBrush(HS_DIAGCROSS, HatchXorColour(start.crFill));
    {
        CMutexLock lock(m_tick.mxMotion);
        StoreKinematics({static_cast<float>(x), static_cast<float>(y), start.fVX, start.fVY});
    }
    m_frame.bStarted.store(true, std::memory_order_release);  // publishes the brushes too
}

int CBallThread::BallLoop() {
    InitBall(m_nStartX, m_nStartY);
    RunTicks();
    m_tick.bLoopLeft.store(true, std::memory_order_release);
    return 0;
}

void CBallThread::RunTicks() {
    // A timeout of 0 polls without waiting, and any result but WAIT_TIMEOUT, a failed wait
    // included, ends the run. The same test after each pause keeps a stopped ball from starting
    // another tick.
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
    m_pView->GetClientRect(&m_tick.rcClient);
    const int nRadius = m_pView->m_nRadius;
    {
        CMutexLock lock(m_tick.mxMotion);
        CAROMIX_DELAY_POINT("BallThread.Walls");
        BallKinematics k = LoadKinematics();
        // With radius 25, left edge 0, centre x 20 and velocity -3, the square's left is -5, so
        // the velocity becomes 3 and the centre 25.
        WallStep(k, BoundingSquare(k.fX, k.fY, nRadius), m_tick.rcClient);
        StoreKinematics(k);
    }

    roster.Refresh(m_pView->m_Roster, this);
    const std::ptrdiff_t nIndex = roster.Index();
    CAROMIX_DELAY_POINT("BallThread.BeforePass");
    // Not listed: either removed for good, or not appended by its creator
    // yet; only the first ends the loop.
    if (nIndex < 0 && IsRemoved()) return false;
    // An unlisted ball that is not removed skips the pass but still advances below.
    if (nIndex >= 0 && (m_pView->m_bBumping || m_pView->m_bGlancing)) CollisionPass(roster.Roster(), nIndex);

    CMutexLock lock(m_tick.mxMotion);
    // Loaded afresh, because this pass or another ball's thread may have changed the state since
    // the wall step.
    BallKinematics k = LoadKinematics();
    AdvanceStep(k);
    StoreKinematics(k);
    m_tick.nTicks.store(m_tick.nTicks.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    return true;
}

// On a cache line of its own start: the cost per pair of its loop moved by a
// third (2.3 against 3.3 ns at 2000 balls) with where edits elsewhere in the
// program happened to place it.
[[gnu::aligned(64)]] void CBallThread::CollisionPass(const CBallRoster& roster, std::ptrdiff_t nIndex) {
    const int nRadius = m_pView->m_nRadius;
    const auto& balls = roster.Balls();
    const CZoneGrid& zones = m_pView->m_Zones;
    const CCentreCell& self = roster.CellOf(std::size_t(nIndex));
    float fSelfX = 0.0f;
    float fSelfY = 0.0f;
    self.Load(fSelfX, fSelfY);
    CZoneFilter near(zones.Of(fSelfX, fSelfY));
    // Starting behind this ball gives each pair to one thread: of balls 0, 1 and 2, ball 0 tests 1
    // and 2, and ball 1 tests 2.
    roster.ForEachNearCellFrom(std::size_t(nIndex) + 1, near, [&](std::size_t j, const CCentreCell& other) {
        float fOtherX = 0.0f;
        float fOtherY = 0.0f;
        other.Load(fOtherX, fOtherY);
        // These centres are read without locks and only decide whether locking is worthwhile;
        // Collide loads them again. At radius 25 the limit is 51 squared, 2601: a distance of 52
        // is skipped, while 51 goes on and CollidePair finds no overlap.
        if (CannotTouch(fSelfX, fSelfY, fOtherX, fOtherY, nRadius)) return;
        Collide(balls[j]);
        self.Load(fSelfX, fSelfY);  // a glancing push may have moved this ball
        near = CZoneFilter(zones.Of(fSelfX, fSelfY));
    });
}

void CBallThread::Collide(CBallThread* pOther) {
    // Locks go from the earlier ball to the later one. This rules out a deadlock only while
    // successive rosters keep the balls' relative order.
    CMutexLock lockSelf(m_tick.mxMotion);
    CAROMIX_DELAY_POINT("BallThread.Collide");
    CMutexLock lockOther(pOther->m_tick.mxMotion);
    // Tested under both locks, since a roster is a snapshot: a ball in it may have been removed
    // since, or may not have its start values yet.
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
    const RECT& rc = rcSquare;
    // Each brush is selected out again after use, so the DC does not keep one that belongs to a
    // ball.
    CBrush* pOldBrush = pDC->SelectObject(&m_frame.brFill);
    pDC->Ellipse(rc.left, rc.top, rc.right, rc.bottom);
    pDC->SelectObject(pOldBrush);
    if (m_bSelected) {
        pOldBrush = pDC->SelectObject(m_pView->m_bXor ? &m_frame.brHatchXor : &m_frame.brHatch);
        // Transparent mode leaves the fill visible between the hatch lines.
        const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
        pDC->Ellipse(rc.left, rc.top, rc.right, rc.bottom);
        pDC->SetBkMode(nOldBkMode);
        pDC->SelectObject(pOldBrush);
    }
}

void CBallThread::PrefetchForDraw() const {
    __builtin_prefetch(&m_bSelected);  // with m_pView
    __builtin_prefetch(&m_frame);
}

void CBallThread::PrefetchPointedToForDraw() const {
    if (const CCentreCell* pCell = GetCentreCell(); pCell != nullptr) __builtin_prefetch(pCell);
    // The brush is the ball thread's until the started flag publishes it.
    if (IsStarted() && m_frame.brFill.m_hObject != nullptr) __builtin_prefetch(m_frame.brFill.m_hObject);
}

BOOL CBallThread::GetCentre(float& fX, float& fY) const {
    if (!IsStarted()) return FALSE;
    // A listed ball shows its centre in its cell, which the GUI reads without
    // waiting for the ball's lock.
    if (const CCentreCell* pCell = GetCentreCell(); pCell != nullptr) {
        pCell->Load(fX, fY);
        return TRUE;
    }
    CMutexLock lock(m_tick.mxMotion);
    fX = m_tick.fX;
    fY = m_tick.fY;
    return TRUE;
}

BallKinematics CBallThread::GetKinematics() const {
    CMutexLock lock(m_tick.mxMotion);
    return LoadKinematics();
}

void CBallThread::SetKinematics(const BallKinematics& k) {
    {
        CMutexLock lock(m_tick.mxMotion);
        StoreKinematics(k);
    }
    // Marks the ball started without creating brushes; only ApplyStart does that.
    m_frame.bStarted.store(true, std::memory_order_release);
}

void CBallThread::AttachCentreCell(CCentreCell* pCell, ZoneSlot zone) {
    CMutexLock lock(m_tick.mxMotion);
    m_frame.pCentreCell = pCell;
    m_tick.pCentreCell = pCell;
    m_tick.centreZone = zone;
    // Fills the cell under the same lock that sets the pointers, so no store by the ball's thread
    // is missed. Publish attaches before the roster goes out, so passes find a centre there.
    pCell->Store(m_tick.fX, m_tick.fY);
    zone.Store(m_pView->m_Zones.Of(m_tick.fX, m_tick.fY));
}

// The caller holds mxMotion, here and in StoreKinematics.
BallKinematics CBallThread::LoadKinematics() const { return {m_tick.fX, m_tick.fY, m_tick.fVX, m_tick.fVY}; }

void CBallThread::StoreKinematics(const BallKinematics& k) {
    m_tick.fX = k.fX;
    m_tick.fY = k.fY;
    m_tick.fVX = k.fVX;
    m_tick.fVY = k.fVY;
    // There is no cell until the ball is first published.
    if (m_tick.pCentreCell != nullptr) {
        m_tick.pCentreCell->Store(k.fX, k.fY);
        m_tick.centreZone.Store(m_pView->m_Zones.Of(k.fX, k.fY));
    }
}
