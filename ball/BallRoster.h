// The ball list as the ball threads see it.
//
// The GUI thread owns the real list (the view's CObList) and, after every
// change, publishes a copy of it here as an immutable roster. A ball thread
// takes the current roster once per tick, looks its ball up and walks the
// balls behind it, so it always sees the list entirely before or entirely
// after every change and never follows a link out of a removed element.
//
// The board also keeps the balls' centre cells (see ball/CentreCell.h): a
// ball gets one when it is first published, and a roster lists the cells of
// its balls in list order, so that a pass reads other balls' centres from
// dense memory. A ball gives its cell back when it is freed, that is once
// no roster that lists it is held any more; only then is the cell reused.
//
// Thread-safety: Acquire, CurrentVersion and ReleaseCell may be called from
// any thread; Publish and OldestVersionAlive from the GUI thread. A roster
// stays valid while its holder keeps the pointer; the board records which
// versions are still held, so the GUI knows when no thread can reach a removed ball any
// more.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "ball/CentreCell.h"

class CBallThread;

class CBallRoster {
public:
    CBallRoster(std::vector<CBallThread*> balls, std::vector<const CCentreCell*> centres, std::uint64_t nVersion)
        : m_balls(std::move(balls)), m_centres(std::move(centres)), m_nVersion(nVersion) {}

    // The index of pBall counted from the head, or -1 when it is not listed.
    std::ptrdiff_t Find(const CBallThread* pBall) const;

    const std::vector<CBallThread*>& Balls() const { return m_balls; }
    // The centre cell of each ball, in the same order.
    const std::vector<const CCentreCell*>& Centres() const { return m_centres; }
    std::uint64_t Version() const { return m_nVersion; }

private:
    const std::vector<CBallThread*> m_balls;
    const std::vector<const CCentreCell*> m_centres;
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
    std::shared_ptr<const CBallRoster> Acquire() const;
    // The version of the current roster, without the lock: a thread that
    // holds a roster of this version may keep it. Any thread.
    std::uint64_t CurrentVersion() const { return m_nCurrentVersion.load(std::memory_order_acquire); }

    // Makes balls, in list order, the current roster and returns its
    // version; gives each ball that has no centre cell yet one. GUI thread.
    std::uint64_t Publish(std::vector<CBallThread*> balls);

    // Takes back the cell of a ball that is being freed. Any thread.
    void ReleaseCell(CCentreCell* pCell);

    // The oldest version that the board or any thread still holds. A ball
    // left out of version v can be reached by no roster once this is v or
    // more. GUI thread.
    std::uint64_t OldestVersionAlive() const;

private:
    void Release(const CBallRoster* pRoster);

    mutable std::mutex m_mutex;                 // guards the members up to the next comment
    std::shared_ptr<const CBallRoster> m_pCurrent;
    std::set<std::uint64_t> m_aliveVersions;  // the versions of the rosters not yet freed
    std::deque<CCentreCell> m_cells;          // every cell made, at addresses that never move
    std::vector<CCentreCell*> m_freeCells;    // the cells that no ball has
    std::uint64_t m_nNextVersion = 0;           // GUI thread only
    std::atomic<std::uint64_t> m_nCurrentVersion{0};  // written under m_mutex with m_pCurrent
};
