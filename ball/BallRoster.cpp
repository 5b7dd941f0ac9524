#include "ball/BallRoster.h"

#include <algorithm>

#include "ball/BallThread.h"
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
    std::vector<CBallThread*> newcomers;
    for (CBallThread* pBall : balls) {
        if (pBall->GetCentreCell() == nullptr) newcomers.push_back(pBall);
    }
    std::vector<CCentreCell*> cells;
    {
        std::lock_guard lock(m_mutex);
        for (std::size_t i = 0; i < newcomers.size(); ++i) {
            if (m_freeCells.empty()) {
                cells.push_back(&m_cells.emplace_back());
            } else {
                cells.push_back(m_freeCells.back());
                m_freeCells.pop_back();
            }
        }
    }
    // Outside the board's lock: attaching takes the ball's lock.
    for (std::size_t i = 0; i < newcomers.size(); ++i) newcomers[i]->AttachCentreCell(cells[i]);
    std::vector<const CCentreCell*> centres;
    centres.reserve(balls.size());
    for (const CBallThread* pBall : balls) centres.push_back(pBall->GetCentreCell());

    const std::uint64_t version = m_nNextVersion++;
    std::shared_ptr<const CBallRoster> roster(new CBallRoster(std::move(balls), std::move(centres), version),
                                              [this](const CBallRoster* p) { Release(p); });
    {
        std::lock_guard lock(m_mutex);
        m_aliveVersions.insert(version);
        CAROMIX_DELAY_POINT("Roster.Publish");
        m_pCurrent.swap(roster);
        m_nCurrentVersion.store(version, std::memory_order_release);
    }
    // The previous roster is dropped here, outside the lock, since its
    // release takes the lock.
    return version;
}

void CRosterBoard::ReleaseCell(CCentreCell* pCell) {
    std::lock_guard lock(m_mutex);
    m_freeCells.push_back(pCell);
    // With every cell back, the memory goes too.
    if (m_freeCells.size() == m_cells.size()) {
        m_freeCells.clear();
        m_cells.clear();
        m_cells.shrink_to_fit();
    }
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
