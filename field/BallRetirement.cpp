#include "field/BallRetirement.h"

#include <algorithm>

#include "ball/BallRoster.h"
#include "ball/BallThread.h"

void CBallRetirement::Retire(CBallThread* pBall, std::uint64_t nVersion) { m_retired.push_back({pBall, nVersion}); }

void CBallRetirement::FreeUnreachable(const CRosterBoard& board) {
    const std::uint64_t nOldest = board.OldestVersionAlive();
    std::erase_if(m_retired, [nOldest](const Retired& r) {
        const bool bUnreachable = r.nVersion <= nOldest && WaitForSingleObject(r.pBall->m_hThread, 0) == WAIT_OBJECT_0;
        if (bUnreachable) delete r.pBall;
        return bUnreachable;
    });
}

void CBallRetirement::FreeAll(const CRosterBoard& board) {
    for (const Retired& r : m_retired) WaitForSingleObject(r.pBall->m_hThread, INFINITE);
    // The threads have ended; the rosters that other threads still hold are
    // let go within a tick.
    for (FreeUnreachable(board); !m_retired.empty(); FreeUnreachable(board)) Sleep(1);
}
