// The ball list as the ball threads see it.
//
// The GUI thread owns the real list (the view's CObList) and, after every
// change, publishes a copy of it here as an immutable roster. A ball thread
// takes the current roster once per tick, looks its ball up and walks the
// balls behind it, so it always sees the list entirely before or entirely
// after every change and never follows a link out of a removed element.
//
// Thread-safety: Acquire may be called from any thread; Publish and
// OldestVersionAlive from the GUI thread. A roster stays valid while its
// holder keeps the pointer; the board records which versions are still held,
// so the GUI knows when no thread can reach a removed ball any more.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class CBallThread;

class CBallRoster {
public:
    CBallRoster(std::vector<CBallThread*> balls, std::uint64_t nVersion)
        : m_balls(std::move(balls)), m_nVersion(nVersion) {}

    // The index of pBall counted from the head, or -1 when it is not listed.
    std::ptrdiff_t Find(const CBallThread* pBall) const;

    const std::vector<CBallThread*>& Balls() const { return m_balls; }
    std::uint64_t Version() const { return m_nVersion; }

private:
    const std::vector<CBallThread*> m_balls;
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

    // Makes balls, in list order, the current roster and returns its
    // version. GUI thread.
    std::uint64_t Publish(std::vector<CBallThread*> balls);

    // The oldest version that the board or any thread still holds. A ball
    // left out of version v can be reached by no roster once this is v or
    // more. GUI thread.
    std::uint64_t OldestVersionAlive() const;

private:
    void Release(const CBallRoster* pRoster);

    mutable std::mutex m_mutex;                 // guards the two members below
    std::shared_ptr<const CBallRoster> m_pCurrent;
    std::set<std::uint64_t> m_aliveVersions;  // the versions of the rosters not yet freed
    std::uint64_t m_nNextVersion = 0;           // GUI thread only
};
