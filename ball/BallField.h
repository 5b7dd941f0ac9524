// CBallField: the field as its balls see it. The view derives from it, and
// every ball keeps a pointer to it (CBallThread::m_pView), so the ball layer
// knows nothing of windows.
//
// Thread-safety. The GUI thread writes everything here; besides it every
// ball thread reads, each tick: m_nPeriod, m_nRadius and m_Zones (constant),
// the two collision switches (atomic), the client rectangle (a snapshot that
// the GUI keeps up to date) and the roster board (see ball/BallRoster.h).
// m_bXor is the GUI thread's alone: only drawing reads it. The field
// outlives every ball thread.
#pragma once

#include <atomic>

#include "ball/BallRoster.h"
#include "ball/CentreZone.h"
#include "platform/WinDef.h"

class CBallField {
public:
    CBallField() = default;
    CBallField(const CBallField&) = delete;
    CBallField& operator=(const CBallField&) = delete;

    // Any thread: the field's client rectangle, origin at (0, 0).
    virtual BOOL GetClientRect(RECT* lpRect) const = 0;

    // Constant for the life of the field.
    const int m_nPeriod = 25;  // ms: the redraw interval and every ball's pause
    const int m_nRadius = 25;  // pixels
    // The zones that the balls show their centres in to the passes.
    const CZoneGrid m_Zones{m_nRadius};
    // Written by the GUI thread; read by every ball thread at every tick.
    std::atomic<BOOL> m_bGlancing{TRUE};
    std::atomic<BOOL> m_bBumping{TRUE};
    // GUI thread only.
    BOOL m_bXor = TRUE;
    // The list as the ball threads see it; republished after every change.
    CRosterBoard m_Roster;

protected:
    ~CBallField() = default;
};
