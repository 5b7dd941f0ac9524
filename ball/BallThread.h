// CBallThread: one ball on the field and the worker thread that moves it.
//
// Thread-safety. Members are grouped by who may touch them:
// - set by the creator before ResumeThread, constant afterwards:
//   m_nStartX, m_nStartY, m_pView;
// - the GUI thread only: m_bSelected and the frame's copy of the centre
//   cell's address;
// - the ball's own thread only: the client rectangle of its latest tick;
// - written once by the ball's own thread in InitBall before it sets the
//   atomic started flag (release), read by others only after they have seen
//   it set (acquire): the colour and the brushes;
// - set once by the GUI and checked under the two locks of every collision:
//   the atomic removed flag, so no collision that starts after the removal
//   touches the ball;
// - guarded by the motion lock (annotated below, checked by clang's
//   analysis): the centre, the velocity and the tick's copy of the centre
//   cell's and zone's addresses. Every change of the centre is copied, under
//   the lock, into the ball's centre cell (ball/CentreCell.h), one atomic
//   word that the collision passes of other balls read without the lock for
//   their cheap "cannot touch" test, and that the GUI reads for clicks, and
//   into the cell's zone (ball/CentreZone.h), which those passes read
//   first. The roster board gives the cell when it first lists the ball,
//   and takes it back when the ball is freed.
//
// Lock order: a ball's own motion lock before the motion lock of any ball
// behind it in the list (list order is creation order and never changes). A
// collision holds both locks, so no thread ever sees half of it. The GUI
// thread holds at most one ball lock at a time. The analysis cannot express
// an order between two locks of the same member that depends on list
// positions; the ThreadSanitizer runs (deadlock detection on) and the
// delay-point stress tests keep it checked.
//
// Lifetime: the view's list does not own the ball. Once the ball has been
// removed from the list its thread ends within a period, and the view frees
// the object when neither its thread nor any roster can reach it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "ball/BallKinematics.h"
#include "ball/BallStart.h"
#include "ball/CentreZone.h"
#include "platform/Mutex.h"
#include "platform/ThreadAnnotations.h"
#include "platform/WinDef.h"
#include "platform/core/WinThread.h"
#include "platform/raster/Dc.h"

class CBallRoster;
class CBallField;
class CCentreCell;
class CRosterHold;

class CBallThread : public CWinThread {
    DECLARE_DYNCREATE(CBallThread)
public:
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
    // The same with the roster kept in roster from one tick to the next.
    bool Tick(CRosterHold& roster);
    // Resolves contact with a ball behind this one in the list, as one step
    // under both balls' locks. Does nothing unless both are started and on
    // the field.
    void Collide(CBallThread* pOther) EXCLUDES(m_tick.mxMotion, pOther->m_tick.mxMotion);

    // GUI thread: the centre, FALSE (and nothing read) before InitBall ran.
    BOOL GetCentre(float& fX, float& fY) const EXCLUDES(m_tick.mxMotion);
    // GUI thread, without the ball's lock: takes the ball off the field for
    // good. No collision that starts from then on touches it, and its
    // motion loop ends at its next tick.
    void MarkRemoved() { m_frame.bRemoved.store(true); }
    BOOL IsStarted() const { return m_frame.bStarted.load(std::memory_order_acquire); }
    // Any thread: the motion loop has returned (stop signal or removal), so
    // the ball's own thread touches the ball no more until it ends. Tests
    // that tick a ball themselves wait for it.
    BOOL HasLeftLoop() const { return m_tick.bLoopLeft.load(std::memory_order_acquire); }
    BOOL IsRemoved() const { return m_frame.bRemoved.load(); }

    // Any thread: the kinematics under the lock (for tests and checks).
    BallKinematics GetKinematics() const EXCLUDES(m_tick.mxMotion);
    // Sets the kinematics and marks the ball started, as InitBall would
    // without drawing start values: for driving the motion step directly.
    // Any thread.
    void SetKinematics(const BallKinematics& k) EXCLUDES(m_tick.mxMotion);

    COLORREF GetColour() const { return m_frame.crFill; }
    // Ticks made so far; the benchmark reads it for the tick rate. Any
    // thread.
    std::uint32_t GetTicksMade() const { return m_tick.nTicks.load(std::memory_order_relaxed); }

    // Paints the ball into pDC in pDC's mix mode, with the cross-hatch on
    // top when it is selected. Leaves pDC's brush and background mode as it
    // found them. GUI thread; draws nothing before the ball is started.
    void Draw(CDC* pDC) EXCLUDES(m_tick.mxMotion);
    // GUI thread: the square that Draw paints now, from one reading of the
    // centre that waits for no lock; FALSE before the ball is started.
    BOOL GetDrawSquare(RECT& rcSquare) const EXCLUDES(m_tick.mxMotion);
    // Draw over a square that GetDrawSquare gave, so that a frame knows
    // beforehand where each ball lands. Takes no lock.
    void Draw(CDC* pDC, const RECT& rcSquare);
    // A frame reads, then draws, every ball in turn, and each ball's memory
    // was last written by its own thread on another core. Asking for it a
    // few balls ahead lets those waits overlap: first the ball's own memory,
    // then, once that has come, what it points to. GUI thread; changes
    // nothing.
    void PrefetchForDraw() const;
    void PrefetchPointedToForDraw() const;

    // The cell that shows the centre to other balls' passes; null until the
    // roster board first lists the ball. GUI thread.
    const CCentreCell* GetCentreCell() const { return m_frame.pCentreCell; }
    // Gives the ball its cell with the cell's zone, and fills both with the
    // centre. The roster board, on the GUI thread, once.
    void AttachCentreCell(CCentreCell* pCell, ZoneSlot zone) EXCLUDES(m_tick.mxMotion);

    // Constant after start.
    int m_nStartX = 0;
    int m_nStartY = 0;
    CBallField* m_pView = nullptr;  // the field; the view, in the program

    // GUI thread only.
    BOOL m_bSelected = FALSE;

private:
    // BallLoop's ticks, until the stop signal or the removal; the roster
    // held across them is let go before the loop counts as left.
    void RunTicks();
    void CollisionPass(const CBallRoster& roster, std::ptrdiff_t nIndex);
    BallKinematics LoadKinematics() const REQUIRES(m_tick.mxMotion);
    void StoreKinematics(const BallKinematics& k) REQUIRES(m_tick.mxMotion);

    static constexpr std::size_t kCacheLine = 64;

    // The ball's memory in two parts, each on cache lines of its own: what
    // its thread writes every tick, and what the GUI's frame reads of every
    // ball (with the start values and m_bSelected above, on the object's
    // first line). Were they to share a line, every tick would take that
    // line out of the GUI thread's cache, and a frame of many balls would
    // wait for one line from another core for each of them.
    struct alignas(kCacheLine) TickState {
        // The motion lock: guards what follows it here, and is the lock of
        // the ball's side of every collision.
        mutable CMutex mxMotion;
        // The centre has no value until InitBall; NaN makes every cheap
        // test send the pair to the locked path, which skips balls that are
        // not started.
        float fX GUARDED_BY(mxMotion) = std::numeric_limits<float>::quiet_NaN();
        float fY GUARDED_BY(mxMotion) = std::numeric_limits<float>::quiet_NaN();
        float fVX GUARDED_BY(mxMotion) = 0.0f;
        float fVY GUARDED_BY(mxMotion) = 0.0f;
        // The cell and zone that every change of the centre is copied into.
        // The GUI sets them once, with the frame's copy below, under the
        // lock, so that their stores come one at a time.
        CCentreCell* pCentreCell GUARDED_BY(mxMotion) = nullptr;
        ZoneSlot centreZone GUARDED_BY(mxMotion){nullptr, 0};
        std::atomic<std::uint32_t> nTicks{0};  // written by the ball's own thread only
        std::atomic<bool> bLoopLeft{false};    // set by the ball's own thread as BallLoop returns
        RECT rcClient{};                       // the ball's own thread only: the latest tick's
    };
    struct alignas(kCacheLine) FrameState {
        // Set once, after the start values (release). The values written
        // before it (the colour, the brushes) are published by it, a rule
        // the analysis cannot express; ThreadSanitizer checks it.
        std::atomic<bool> bStarted{false};
        // The GUI thread's copy of the centre cell's address, its only
        // writer and reader, so that the frame finds the centre without
        // reading the tick's lines.
        CCentreCell* pCentreCell = nullptr;
        std::atomic<bool> bRemoved{false};  // set once by the GUI, checked under the locks

        // Written once by InitBall before bStarted is set. Destroyed in the
        // reverse order: the XOR hatch, the hatch, the fill.
        COLORREF crFill = 0;
        CBrush brFill;
        CBrush brHatch;     // the selection mark while XOR drawing is off
        CBrush brHatchXor;  // the selection mark while XOR drawing is on
    };

    TickState m_tick;
    FrameState m_frame;
};
