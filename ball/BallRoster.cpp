#include "ball/BallRoster.h"

#include <algorithm>

#include "platform/core/DelayPoint.h"

std::ptrdiff_t CBallRoster::Find(const CBallThread* pBall) const {
    const auto it = std::find(m_balls.begin(), m_balls.end(), pBall);
    return it != m_balls.end() ? it - m_balls.begin() : -1;
}

CRosterBoard::CRosterBoard() { Publish({}); }

CRosterBoard::~CRosterBoard() {
    std::shared_ptr<const CBallRoster> last;
    {
        std::lock_guard lock(m_mutex);
        last.swap(m_pCurrent);
    }
}

std::shared_ptr<const CBallRoster> CRosterBoard::Acquire() const {
    std::lock_guard lock(m_mutex);
    CAROMIX_DELAY_POINT("Roster.Acquire");
    return m_pCurrent;
}

std::uint64_t CRosterBoard::Publish(std::vector<CBallThread*> balls) {
    const std::uint64_t version = m_nNextVersion++;
    std::shared_ptr<const CBallRoster> roster(new CBallRoster(std::move(balls), version),
                                              [this](const CBallRoster* p) { Release(p); });
    {
        std::lock_guard lock(m_mutex);
        m_aliveVersions.insert(version);
        CAROMIX_DELAY_POINT("Roster.Publish");
        m_pCurrent.swap(roster);
    }
    // The previous roster is dropped here, outside the lock, since its
    // release takes the lock.
    return version;
}

void CRosterBoard::Release(const CBallRoster* pRoster) {
    {
        std::lock_guard lock(m_mutex);
        CAROMIX_DELAY_POINT("Roster.Release");
        m_aliveVersions.erase(pRoster->Version());
    }
    delete pRoster;
}

std::uint64_t CRosterBoard::OldestVersionAlive() const {
    std::lock_guard lock(m_mutex);
    return m_aliveVersions.empty() ? m_nNextVersion : *m_aliveVersions.begin();
}
