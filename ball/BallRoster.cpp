/*
 * Shares the ball list with the ball threads as immutable, reference-counted snapshots, and
 * manages the cells in which balls show their centres. Publish gives new balls a cell, groups the
 * list into runs of adjacent cells and swaps the new roster in. Readers take it through Acquire,
 * and dropping the last reference runs Release, which strikes the version off. Release takes the
 * mutex, so no roster may be dropped while it is held.
 */
#include "ball/BallRoster.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "ball/BallThread.h"
#include "platform/core/DelayPoint.h"

std::ptrdiff_t CBallRoster::Find(const CBallThread* pBall) const {
    const auto it = std::find(m_balls.begin(), m_balls.end(), pBall);
    return it != m_balls.end() ? it - m_balls.begin() : -1;
}

// Version 0 is an empty roster, so Acquire has one to return before any ball exists.
CRosterBoard::CRosterBoard() { Publish({}); }

CRosterBoard::~CRosterBoard() {
    // Declared outside the locked block, since dropping the last reference runs Release, which
    // locks m_mutex again.
    std::shared_ptr<const CBallRoster> last;
    {
        CMutexLock lock(m_mutex);
        last.swap(m_pCurrent);
    }
}

std::shared_ptr<const CBallRoster> CRosterBoard::Acquire() const {
    CMutexLock lock(m_mutex);
    CAROMIX_DELAY_POINT("Roster.Acquire");
    return m_pCurrent;
}

std::uint64_t CRosterBoard::Publish(std::vector<CBallThread*> balls) {
    std::vector<CBallThread*> newcomers;
    for (CBallThread* pBall : balls) {
        if (pBall->GetCentreCell() == nullptr) newcomers.push_back(pBall);
    }
    // Every allocation comes before the first cell is taken, so that memory
    // running out loses no cell.
    std::vector<std::pair<CCentreCell*, ZoneSlot>> cells;
    cells.reserve(newcomers.size());
    {
        CMutexLock lock(m_mutex);
        MakeRoomForCells(newcomers.size());
        for (std::size_t i = 0; i < newcomers.size(); ++i) {
            CCentreCell* pCell = NewCell();
            cells.emplace_back(pCell, ZoneOf(pCell));
        }
    }
    // Outside the board's lock: attaching takes the ball's lock.
    for (std::size_t i = 0; i < newcomers.size(); ++i) newcomers[i]->AttachCentreCell(cells[i].first, cells[i].second);
    std::vector<CBallRoster::CellRun> runs = RunsOf(balls);

    const std::uint64_t version = m_nNextVersion++;
    // If the shared_ptr's own allocation fails, it calls the deleter; Release then erases a
    // version that was never inserted, which does nothing.
    std::shared_ptr<const CBallRoster> roster(new CBallRoster(std::move(balls), std::move(runs), version),
                                              [this](const CBallRoster* p) { Release(p); });
    {
        CMutexLock lock(m_mutex);
        m_aliveVersions.insert(version);
        CAROMIX_DELAY_POINT("Roster.Publish");
        m_pCurrent.swap(roster);
        m_nCurrentVersion.store(version, std::memory_order_release);
    }
    // The previous roster is dropped here, outside the lock, since its
    // release takes the lock.
    return version;
}

void CRosterBoard::MakeRoomForCells(std::size_t nCells) {
    // Cells at hand are those given back plus those never handed out. With one chunk, 4090 cells
    // made and 2 free, that is 2 + 4096 - 4090 = 8, so a request for 10 adds a chunk.
    while (m_freeCells.size() + m_chunks.size() * kCellsPerChunk - m_nCellsMade < nCells) {
        m_chunks.push_back(std::make_unique<CellChunk>());
    }
    // Room for every cell of the chunks to come back: a ball gives its cell
    // back as it is freed, when nothing may throw.
    m_freeCells.reserve(m_chunks.size() * kCellsPerChunk);
}

CCentreCell* CRosterBoard::NewCell() {
    if (!m_freeCells.empty()) {
        std::pop_heap(m_freeCells.begin(), m_freeCells.end(), std::greater<>{});
        CCentreCell* pCell = m_freeCells.back();
        m_freeCells.pop_back();
        return pCell;
    }
    CCentreCell* pCell = &m_chunks[m_nCellsMade / kCellsPerChunk]->cells[m_nCellsMade % kCellsPerChunk];
    ++m_nCellsMade;
    return pCell;
}

std::ptrdiff_t CRosterBoard::SlotOf(const CCentreCell* pCell) const {
    for (std::size_t k = 0; k < m_chunks.size(); ++k) {
        const CCentreCell* pBegin = m_chunks[k]->cells;
        // std::less orders pointers into different arrays, which a plain < does not promise.
        if (!std::less<>{}(pCell, pBegin) && std::less<>{}(pCell, pBegin + kCellsPerChunk)) {
            return std::ptrdiff_t(k * kCellsPerChunk) + (pCell - pBegin);
        }
    }
    return -1;
}

ZoneSlot CRosterBoard::ZoneOf(const CCentreCell* pCell) const {
    const std::size_t nSlot = std::size_t(SlotOf(pCell));
    CellChunk& chunk = *m_chunks[nSlot / kCellsPerChunk];
    const std::size_t nInChunk = nSlot % kCellsPerChunk;
    return {&chunk.quads[nInChunk / CZoneQuad::kLanes], unsigned(nInChunk % CZoneQuad::kLanes)};
}

std::vector<CBallRoster::CellRun> CRosterBoard::RunsOf(const std::vector<CBallThread*>& balls) const {
    std::vector<CBallRoster::CellRun> runs;
    CMutexLock lock(m_mutex);
    std::ptrdiff_t nPrevious = -1;
    for (std::size_t j = 0; j < balls.size(); ++j) {
        const CCentreCell* pCell = balls[j]->GetCentreCell();
        const std::ptrdiff_t nSlot = SlotOf(pCell);
        // Slots 4, 5, 9 make two runs, starting at balls 0 and 2. Slot 4096 after 4095 starts a
        // run too, since it lies in another chunk.
        const bool bNextInChunk = nPrevious >= 0 && nSlot == nPrevious + 1 && std::size_t(nSlot) % kCellsPerChunk != 0;
        if (!bNextInChunk) {
            const std::size_t nInChunk = std::size_t(nSlot) % kCellsPerChunk;
            runs.push_back({j, pCell, m_chunks[std::size_t(nSlot) / kCellsPerChunk]->quads, nInChunk});
        }
        nPrevious = nSlot;
    }
    return runs;
}

void CRosterBoard::ReleaseCell(CCentreCell* pCell) {
    CMutexLock lock(m_mutex);
    m_freeCells.push_back(pCell);  // within the room made for it
    std::push_heap(m_freeCells.begin(), m_freeCells.end(), std::greater<>{});
    // With every cell back, the memory goes too.
    if (m_freeCells.size() == m_nCellsMade) {
        // The swap frees the heap's storage, where clear() would keep it.
        std::vector<CCentreCell*>().swap(m_freeCells);
        m_chunks.clear();
        m_nCellsMade = 0;
    }
}

void CRosterBoard::Release(const CBallRoster* pRoster) {
    {
        CMutexLock lock(m_mutex);
        CAROMIX_DELAY_POINT("Roster.Release");
        m_aliveVersions.erase(pRoster->Version());
    }
    // Once the version is gone the GUI may free balls listed here; deleting the roster drops their
    // pointers without following them.
    delete pRoster;
}

std::uint64_t CRosterBoard::OldestVersionAlive() const {
    CMutexLock lock(m_mutex);
    // The set is ordered, so its first element is the oldest. If a ball was left out of version 7
    // while a thread holds 6, this returns 6 and the ball must stay.
    return m_aliveVersions.empty() ? m_nNextVersion : *m_aliveVersions.begin();
}
