// A ball's centre as one atomic 64-bit word, so that a thread that reads it
// without the ball's lock still gets an x and a y from the same moment.
#pragma once

#include <atomic>
#include <bit>
#include <cstdint>

struct BallCentre {
    float fX;
    float fY;
};

class CAtomicCentre {
public:
    explicit CAtomicCentre(BallCentre c) : m_word(Pack(c)) {}

    BallCentre Load(std::memory_order order = std::memory_order_relaxed) const { return Unpack(m_word.load(order)); }
    void Store(BallCentre c, std::memory_order order = std::memory_order_relaxed) { m_word.store(Pack(c), order); }

private:
    static std::uint64_t Pack(BallCentre c) {
        return std::uint64_t(std::bit_cast<std::uint32_t>(c.fX)) | (std::uint64_t(std::bit_cast<std::uint32_t>(c.fY)) << 32);
    }
    static BallCentre Unpack(std::uint64_t w) {
        return {std::bit_cast<float>(std::uint32_t(w)), std::bit_cast<float>(std::uint32_t(w >> 32))};
    }

    std::atomic<std::uint64_t> m_word;
};
