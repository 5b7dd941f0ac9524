// CBallThread: one ball on the field and the worker thread that moves it.
//
// Thread-safety. Members are grouped by who may touch them:
// - set by the creator before ResumeThread, constant afterwards:
//   m_nStartX, m_nStartY, m_pView;
// - the GUI thread only: m_bSelected;
// - the ball's own thread only: m_rcClient;
// - written once by the ball's own thread before it sets m_bStarted
//   (release), read by others only after they have seen it set (acquire):
//   the colour and the brushes;
// - guarded by m_mxMotion: the velocity and m_rcBall. The centre changes only under
//   m_mxMotion too, but it is one atomic word, so that the GUI (drawing,
//   clicks) and the collision pass's cheap "cannot touch" test read a
//   consistent centre without the lock. The GUI never takes a ball's lock,
//   so it never waits for a ball thread.
//
// Lock order: a ball's own m_mxMotion before the m_mxMotion of any ball
// behind it in the list (list order is creation order and never changes). A
// collision holds both locks, so no ball thread ever sees half of it.
//
// Lifetime: the view's list does not own the ball. Once the ball has been
// removed from the list its thread ends within a period, and the view frees
// the object when neither its thread nor any roster can reach it.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "ball/AtomicCentre.h"
#include "ball/BallKinematics.h"
#include "ball/BallStart.h"
#include "platform/WinDef.h"
#include "platform/core/WinThread.h"
#include "platform/raster/Dc.h"

class CBallRoster;
class CCaromixView;

class CBallThread : public CWinThread {
    DECLARE_DYNCREATE(CBallThread)
public:
    CBallThread();
    ~CBallThread() override;

    BOOL InitInstance() override;
    // Runs the motion loop, then the base idle processing.
    BOOL OnIdle(LONG lCount) override;

    // Sets the centre, the random velocity and the colours. The ball's own
    // thread, first thing.
    void InitBall(int x, int y);
    // Sets the centre, the velocity and the colour with its brushes, then
    // marks the ball started: InitBall without the random draws. The ball's
    // own thread, or any thread while that thread does not run its loop.
    void ApplyStart(int x, int y, const BallStart& start);
    // The motion loop: one tick per period until the stop event is signaled
    // or the ball has been removed from the field. Returns 0.
    int BallLoop();
    // One tick: walls, collision pass, advance. False once the ball has been
    // removed from the field. The ball's own thread.
    bool Tick();
    // Resolves contact with a ball behind this one in the list, as one step
    // under both balls' locks. Does nothing unless both are started and on
    // the field.
    void Collide(CBallThread* pOther);

    // GUI thread: the centre, FALSE (and nothing read) before InitBall ran.
    BOOL GetCentre(float& fX, float& fY) const;
    // GUI thread: takes the ball off the field for good. No collision that
    // starts from then on touches it, and its motion loop ends at its next
    // tick.
    void MarkRemoved() { m_bRemoved.store(true); }
    BOOL IsStarted() const { return m_bStarted.load(std::memory_order_acquire); }
    BOOL IsRemoved() const { return m_bRemoved.load(); }

    // Any thread: the kinematics under the lock (for tests and checks).
    BallKinematics GetKinematics() const;
    // Sets the kinematics and marks the ball started, as InitBall would
    // without drawing start values: for driving the motion step directly.
    // Any thread.
    void SetKinematics(const BallKinematics& k);

    COLORREF GetColour() const { return m_crFill; }

    // Paints the ball into pDC in pDC's mix mode over its bounding square,
    // with the cross-hatch on top when it is selected. Leaves pDC's brush
    // and background mode as it found them. GUI thread; draws nothing
    // before the ball is started.
    void Draw(CDC* pDC);
    // The bounding square of the latest tick. Any thread.
    RECT GetBallRect() const;

    // Constant after start.
    int m_nStartX = 0;
    int m_nStartY = 0;
    CCaromixView* m_pView = nullptr;

    // GUI thread only.
    BOOL m_bSelected = FALSE;

    // The ball's own thread only: the client rectangle of the latest tick.
    RECT m_rcClient{};

private:
    void CollisionPass(const CBallRoster& roster, std::ptrdiff_t nIndex);
    BallKinematics LoadKinematics() const;  // REQUIRES: m_mxMotion held
    void StoreKinematics(const BallKinematics& k);  // REQUIRES: m_mxMotion held

    mutable std::mutex m_mxMotion;
    CAtomicCentre m_centre;  // m_fX and m_fY: changed under m_mxMotion, read anywhere
    float m_fVX = 0.0f;      // guarded by m_mxMotion
    float m_fVY = 0.0f;      // guarded by m_mxMotion
    RECT m_rcBall{};         // guarded by m_mxMotion: the square of the latest tick
    std::atomic<bool> m_bStarted{false};
    std::atomic<bool> m_bRemoved{false};

    // Written once by InitBall before m_bStarted is set. Destroyed in the
    // reverse order: the XOR hatch, the hatch, the fill.
    COLORREF m_crFill = 0;
    CBrush m_brFill;
    CBrush m_brHatch;     // the selection mark while XOR drawing is off
    CBrush m_brHatchXor;  // the selection mark while XOR drawing is on
};
