// The ball list as the ball threads see it.
//
// The GUI thread owns the real list (the view's CObList) and, after every
// change, publishes a copy of it here as an immutable roster. A ball thread
// takes the current roster once per tick, looks its ball up and walks the
// balls behind it, so it always sees the list entirely before or entirely
// after every change and never follows a link out of a removed element.
//
// The board also keeps the balls' centre cells (see ball/CentreCell.h): a
// ball gets one when it is first published, and a roster knows the cells of
// its balls in list order, as runs of cells that lie side by side, so that a
// pass reads other balls' centres from dense memory, 8 bytes a ball. A ball gives its cell back when it is freed, that is once
// no roster that lists it is held any more; only then is the cell reused.
//
// Thread-safety: Acquire, CurrentVersion and ReleaseCell may be called from
// any thread; Publish and OldestVersionAlive from the GUI thread. A roster
// stays valid while its holder keeps the pointer; the board records which
// versions are still held, so the GUI knows when no thread can reach a removed ball any
// more.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include "ball/CentreCell.h"
#include "platform/Mutex.h"
#include "platform/ThreadAnnotations.h"

class CBallThread;

class CBallRoster {
public:
    // The first ball of a run of list neighbours whose centre cells are
    // neighbours in memory too, and the first of those cells.
    struct CellRun {
        std::size_t nFirst;
        const CCentreCell* pFirstCell;
    };

    // runs start at ball 0 (when there is one) and cover every ball.
    CBallRoster(std::vector<CBallThread*> balls, std::vector<CellRun> runs, std::uint64_t nVersion)
        : m_balls(std::move(balls)), m_runs(std::move(runs)), m_nVersion(nVersion) {}

    // The index of pBall counted from the head, or -1 when it is not listed.
    std::ptrdiff_t Find(const CBallThread* pBall) const;

    const std::vector<CBallThread*>& Balls() const { return m_balls; }
    std::uint64_t Version() const { return m_nVersion; }

    // The centre cell of ball j, j < Balls().size().
    const CCentreCell& CellOf(std::size_t j) const {
        const auto run = RunOf(j);
        return run->pFirstCell[j - run->nFirst];
    }

    // Calls visit(j, cell) for each ball j from nFirst to the tail, in list
    // order, with its centre cell: a walk over dense memory, run by run.
    template <class Visit>
    void ForEachCellFrom(std::size_t nFirst, Visit visit) const {
        if (nFirst >= m_balls.size()) return;
        std::size_t j = nFirst;
        for (auto run = RunOf(nFirst); j < m_balls.size(); ++run) {
            const std::size_t nEnd = run + 1 != m_runs.end() ? (run + 1)->nFirst : m_balls.size();
            for (const CCentreCell* pCell = run->pFirstCell + (j - run->nFirst); j < nEnd; ++j, ++pCell) {
                visit(j, *pCell);
            }
        }
    }

private:
    // The run that holds ball j: the last that starts at or before it.
    std::vector<CellRun>::const_iterator RunOf(std::size_t j) const {
        return std::prev(std::upper_bound(m_runs.begin(), m_runs.end(), j,
                                          [](std::size_t k, const CellRun& r) { return k < r.nFirst; }));
    }

    const std::vector<CBallThread*> m_balls;
    const std::vector<CellRun> m_runs;
    const std::uint64_t m_nVersion;
};

class CRosterBoard {
public:
    CRosterBoard();
    // Every roster must have been released before the board goes.
    ~CRosterBoard();
    CRosterBoard(const CRosterBoard&) = delete;
    CRosterBoard& operator=(const CRosterBoard&) = delete;

    // The current roster. Any thread.
    std::shared_ptr<const CBallRoster> Acquire() const EXCLUDES(m_mutex);
    // The version of the current roster, without the lock: a thread that
    // holds a roster of this version may keep it. Any thread.
    std::uint64_t CurrentVersion() const { return m_nCurrentVersion.load(std::memory_order_acquire); }

    // Makes balls, in list order, the current roster and returns its
    // version; gives each ball that has no centre cell yet one. When memory
    // runs out it throws std::bad_alloc and the current roster stays; a ball
    // may have its cell already, which it gives back when freed. GUI thread.
    std::uint64_t Publish(std::vector<CBallThread*> balls) EXCLUDES(m_mutex);

    // Takes back the cell of a ball that is being freed. Any thread.
    void ReleaseCell(CCentreCell* pCell) EXCLUDES(m_mutex);

    // The oldest version that the board or any thread still holds. A ball
    // left out of version v can be reached by no roster once this is v or
    // more. GUI thread.
    std::uint64_t OldestVersionAlive() const EXCLUDES(m_mutex);

private:
    void Release(const CBallRoster* pRoster) EXCLUDES(m_mutex);
    // Chunks enough for nCells more cells; throws std::bad_alloc, having
    // taken no cell, when memory runs out.
    void MakeRoomForCells(std::size_t nCells) REQUIRES(m_mutex);
    // A cell, with room made for it first; allocates nothing.
    CCentreCell* NewCell() REQUIRES(m_mutex);
    std::ptrdiff_t SlotOf(const CCentreCell* pCell) const REQUIRES(m_mutex);
    std::vector<CBallRoster::CellRun> RunsOf(const std::vector<CBallThread*>& balls) const EXCLUDES(m_mutex);

    mutable CMutex m_mutex;
    std::shared_ptr<const CBallRoster> m_pCurrent GUARDED_BY(m_mutex);
    std::set<std::uint64_t> m_aliveVersions GUARDED_BY(m_mutex);  // the versions of the rosters not yet freed
    static constexpr std::size_t kCellsPerChunk = 4096;
    // Every cell made, in chunks that never move; a chunk's cells are handed
    // out in order, so balls started one after the other get neighbouring
    // cells.
    std::vector<std::unique_ptr<CCentreCell[]>> m_chunks GUARDED_BY(m_mutex);
    std::size_t m_nCellsMade GUARDED_BY(m_mutex) = 0;
    // The cells that no ball has, lowest first.
    std::set<CCentreCell*, std::less<>> m_freeCells GUARDED_BY(m_mutex);
    std::uint64_t m_nNextVersion = 0;                 // GUI thread only
    std::atomic<std::uint64_t> m_nCurrentVersion{0};  // written under m_mutex with m_pCurrent
};
