// Delay points: the places where the field takes or lets go of a guard,
// marked with CAROMIX_DELAY_POINT("name").
//
// In a build with CAROMIX_DELAY_HOOKS, once EnableDelayPoints has been
// called, a point may hold the calling thread back for a moment (a yield or
// a sleep of up to 200 us) chosen by a seeded generator, so that stress runs
// meet more interleavings than the scheduler alone offers; and a test can
// park the first thread that reaches a named point with a CDelayLatch.
// Without CAROMIX_DELAY_HOOKS the macro expands to nothing and nothing below
// exists.
//
// Thread-safety: everything here may be used from any thread.
#pragma once

#if defined(CAROMIX_DELAY_HOOKS)

#include <condition_variable>
#include <cstdint>

#include "platform/Mutex.h"
#include "platform/ThreadAnnotations.h"

#define CAROMIX_DELAY_POINT(name) ::DelayPoint(name)

// The hook behind CAROMIX_DELAY_POINT. pszName must outlive the program (a
// string literal).
void DelayPoint(const char* pszName);

// From now on each thread draws its delays from a stream of its own, made
// from nSeed and the order in which the threads first pass a point after
// this call; the same seed gives each thread the same choices in the same
// order.
void EnableDelayPoints(std::uint64_t nSeed);
// No more delays (the state at start); latches still work.
void DisableDelayPoints();

// Parks the first thread that reaches the point pszPoint after construction
// until Release, or the destructor, lets it go; threads that come later pass
// freely. The destructor waits until a parked thread has gone on. One latch
// at a time. Test code.
class CDelayLatch {
public:
    explicit CDelayLatch(const char* pszPoint);
    ~CDelayLatch();
    CDelayLatch(const CDelayLatch&) = delete;
    CDelayLatch& operator=(const CDelayLatch&) = delete;

    // Blocks until a thread is parked at the point.
    void WaitUntilParked() EXCLUDES(s_mutex);
    // Lets the parked thread, or the thread still to come, go on.
    void Release() EXCLUDES(s_mutex);

private:
    // One for every latch: the armed latch and the state of each.
    static CMutex s_mutex;
    static std::condition_variable_any s_cv;
    static CDelayLatch* s_pArmed GUARDED_BY(s_mutex);

    const char* const m_pszPoint;
    bool m_bParked GUARDED_BY(s_mutex) = false;
    bool m_bReleased GUARDED_BY(s_mutex) = false;
    bool m_bLeft GUARDED_BY(s_mutex) = false;  // the parked thread has gone on

    friend void DelayPoint(const char* pszName);
};

#else

#define CAROMIX_DELAY_POINT(name) static_cast<void>(0)

#endif
