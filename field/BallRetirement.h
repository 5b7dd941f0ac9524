// The balls that have left the field but whose objects still live: each
// waits until its thread has ended and no roster that lists it is held by
// any thread, and is freed then.
//
// GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

class CBallThread;
class CRosterBoard;

class CBallRetirement {
public:
    CBallRetirement() = default;
    CBallRetirement(const CBallRetirement&) = delete;
    CBallRetirement& operator=(const CBallRetirement&) = delete;

    // Takes over pBall, which the roster of nVersion and all later ones no
    // longer list, and whose thread has been told to end.
    void Retire(CBallThread* pBall, std::uint64_t nVersion);

    // Frees every retired ball that nothing can reach any more.
    void FreeUnreachable(const CRosterBoard& board);
    // Waits for every retired ball's thread to end and frees them all.
    void FreeAll(const CRosterBoard& board);

    std::size_t GetCount() const { return m_retired.size(); }

private:
    struct Retired {
        CBallThread* pBall;
        std::uint64_t nVersion;
    };
    std::vector<Retired> m_retired;
};
