/*
 * Replaces roster and index together, only when the version differs.
 */
#include "ball/RosterHold.h"

#include "ball/BallRoster.h"

void CRosterHold::Refresh(const CRosterBoard& board, const CBallThread* pBall) {
    if (m_pRoster != nullptr && m_pRoster->Version() == board.CurrentVersion()) return;
    m_pRoster = board.Acquire();
    // Searches the roster just acquired, since the board may already have moved on.
    m_nIndex = m_pRoster->Find(pBall);
}
