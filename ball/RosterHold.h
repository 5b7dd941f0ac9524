// A ball thread's hold on the current roster, with its ball's index in it.
//
// The motion loop keeps one across its ticks: while the GUI has published
// nothing new, a tick reads one atomic word instead of taking the board's
// lock and looking its ball up again among thousands. A hold that is kept
// delays the freeing of a removed ball by at most one tick of each thread,
// and lets go when the loop ends.
//
// Thread-safety: one thread.
#pragma once

#include <cstddef>
#include <memory>

class CBallRoster;
class CBallThread;
class CRosterBoard;

class CRosterHold {
public:
    // Makes the hold the board's current roster, and finds pBall in it when
    // that is a different one from before.
    void Refresh(const CRosterBoard& board, const CBallThread* pBall);

    const CBallRoster& Roster() const { return *m_pRoster; }
    // The index of the ball in Roster(), or -1 when it is not listed.
    std::ptrdiff_t Index() const { return m_nIndex; }

private:
    std::shared_ptr<const CBallRoster> m_pRoster;
    std::ptrdiff_t m_nIndex = -1;
};
