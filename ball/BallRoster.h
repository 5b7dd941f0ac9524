// The ball list as the ball threads see it.
//
// The GUI thread owns the real list (the view's CObList) and, after every
// change, publishes a copy of it here as an immutable roster. A ball thread
// takes the current roster once per tick, looks its ball up and walks the
// balls behind it, so it always sees the list entirely before or entirely
// after every change and never follows a link out of a removed element.
//
// The board also keeps the balls' centre cells (see ball/CentreCell.h), each
// with its zone beside it (ball/CentreZone.h): a ball gets one when it is
// first published, and a roster knows the cells of its balls in list order,
// as runs of cells that lie side by side, so that a pass reads other balls'
// zones from dense memory, 2 bytes a ball, and their centres, 8 bytes, where
// the zones are near. A ball gives its cell back when it is freed, that is
// once no roster that lists it is held any more; only then is the cell
// reused.
//
// Thread-safety: Acquire, CurrentVersion and ReleaseCell may be called from
// any thread; Publish and OldestVersionAlive from the GUI thread. A roster
// stays valid while its holder keeps the pointer; the board records which
// versions are still held, so the GUI knows when no thread can reach a removed ball any
// more.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include "ball/CentreCell.h"
#include "ball/CentreZone.h"
#include "platform/Mutex.h"
#include "platform/ThreadAnnotations.h"

class CBallThread;

class CBallRoster {
public:
    // The first ball of a run of list neighbours whose centre cells are
    // neighbours in memory too, the first of those cells, and where the
    // zones of that cell's chunk lie with the cell's place among them.
    struct CellRun {
        std::size_t nFirst;
        const CCentreCell* pFirstCell;
        const CZoneQuad* pChunkQuads;
        std::size_t nFirstSlot;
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

    // Calls visit(j, cell) for each ball j from nFirst to the tail whose
    // zone filter finds near, in list order, with its centre cell: a walk
    // over dense memory, run by run, a block of zones at a time. visit may
    // change filter; the balls after the one visited are tested with it as
    // changed. A filter of kNoZone finds every ball near.
    template <class Visit>
    void ForEachNearCellFrom(std::size_t nFirst, CZoneFilter& filter, Visit visit) const {
        constexpr std::size_t kBlock = CZoneFilter::kBlockLanes;
        if (nFirst >= m_balls.size()) return;
        std::size_t j = nFirst;
        for (auto run = RunOf(nFirst); j < m_balls.size(); ++run) {
            const std::size_t nEnd = run + 1 != m_runs.end() ? (run + 1)->nFirst : m_balls.size();
            // The run's balls from j on, as slots of its chunk.
            const std::size_t nSlotBegin = run->nFirstSlot + (j - run->nFirst);
            const std::size_t nSlotEnd = run->nFirstSlot + (nEnd - run->nFirst);
            for (std::size_t nBlock = nSlotBegin / kBlock * kBlock; nBlock < nSlotEnd; nBlock += kBlock) {
                const CZoneQuad* pBlock = run->pChunkQuads + nBlock / CZoneQuad::kLanes;
                unsigned nLanes = filter.NearLanes(pBlock);
                if (nLanes == 0) continue;
                const unsigned nInRun = LanesWithin(nBlock, nSlotBegin, nSlotEnd);
                for (nLanes &= nInRun; nLanes != 0;) {
                    const unsigned k = unsigned(std::countr_zero(nLanes));
                    const std::size_t nOffset = nBlock + k - run->nFirstSlot;
                    visit(run->nFirst + nOffset, run->pFirstCell[nOffset]);
                    nLanes = filter.NearLanes(pBlock) & nInRun & ~((2u << k) - 1);
                }
            }
            j = nEnd;
        }
    }

private:
    // The lanes of the block of slots from nBlock that lie in [nSlotBegin,
    // nSlotEnd).
    static unsigned LanesWithin(std::size_t nBlock, std::size_t nSlotBegin, std::size_t nSlotEnd) {
        constexpr std::size_t kBlock = CZoneFilter::kBlockLanes;
        constexpr unsigned kAll = (1u << kBlock) - 1;
        const unsigned nFrom = nSlotBegin > nBlock ? unsigned(nSlotBegin - nBlock) : 0u;
        const unsigned nTo = nSlotEnd - nBlock < kBlock ? unsigned(nSlotEnd - nBlock) : unsigned(kBlock);
        return (kAll << nFrom) & ~(kAll << nTo) & kAll;
    }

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
    static constexpr std::size_t kCellsPerChunk = 4096;
    // The cells and their zones, each array on cache lines of its own.
    struct CellChunk {
        CCentreCell cells[kCellsPerChunk];
        alignas(64) CZoneQuad quads[kCellsPerChunk / CZoneQuad::kLanes];
    };
    static_assert(kCellsPerChunk % CZoneFilter::kBlockLanes == 0, "a pass reads a chunk's zones in whole blocks");

    // Chunks enough for nCells more cells, and room for all their cells to
    // come back; throws std::bad_alloc, having taken no cell, when memory
    // runs out.
    void MakeRoomForCells(std::size_t nCells) REQUIRES(m_mutex);
    // A cell, with room made for it first; allocates nothing.
    CCentreCell* NewCell() REQUIRES(m_mutex);
    std::ptrdiff_t SlotOf(const CCentreCell* pCell) const REQUIRES(m_mutex);
    ZoneSlot ZoneOf(const CCentreCell* pCell) const REQUIRES(m_mutex);
    std::vector<CBallRoster::CellRun> RunsOf(const std::vector<CBallThread*>& balls) const EXCLUDES(m_mutex);

    mutable CMutex m_mutex;
    std::shared_ptr<const CBallRoster> m_pCurrent GUARDED_BY(m_mutex);
    std::set<std::uint64_t> m_aliveVersions GUARDED_BY(m_mutex);  // the versions of the rosters not yet freed
    // Every cell made, in chunks that never move; a chunk's cells are handed
    // out in order, so balls started one after the other get neighbouring
    // cells.
    std::vector<std::unique_ptr<CellChunk>> m_chunks GUARDED_BY(m_mutex);
    std::size_t m_nCellsMade GUARDED_BY(m_mutex) = 0;
    // The cells that no ball has, as a heap with the lowest on top; it has
    // room for every cell of the chunks.
    std::vector<CCentreCell*> m_freeCells GUARDED_BY(m_mutex);
    std::uint64_t m_nNextVersion = 0;                 // GUI thread only
    std::atomic<std::uint64_t> m_nCurrentVersion{0};  // written under m_mutex with m_pCurrent
};
