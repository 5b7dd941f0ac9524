// A ball's centre as the collision passes of other balls read it without
// the ball's lock: both coordinates packed into one atomic word, so that a
// reader always sees the two of one moment. Cells are small and kept side
// by side in list order (see CRosterBoard), so that a pass walks dense
// memory instead of one cache line per ball.
//
// Thread-safety: Store under the owning ball's lock (one writer at a time);
// Load from any thread.
#pragma once

#include <atomic>
#include <bit>
#include <cstdint>

class CCentreCell {
public:
    void Store(float fX, float fY) {
        const std::uint64_t nPacked =
            std::uint64_t(std::bit_cast<std::uint32_t>(fX)) | (std::uint64_t(std::bit_cast<std::uint32_t>(fY)) << 32);
        // A store that changes nothing would still take the cache line away
        // from every pass that reads it.
        if (m_nPacked.load(std::memory_order_relaxed) != nPacked) m_nPacked.store(nPacked, std::memory_order_relaxed);
    }
    void Load(float& fX, float& fY) const {
        const std::uint64_t nPacked = m_nPacked.load(std::memory_order_relaxed);
        fX = std::bit_cast<float>(std::uint32_t(nPacked));
        fY = std::bit_cast<float>(std::uint32_t(nPacked >> 32));
    }

private:
    std::atomic<std::uint64_t> m_nPacked{0};
};
