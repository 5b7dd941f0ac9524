// A ball's centre as the square of the field it lies in, for the collision
// passes of other balls: most pairs of a large field lie far apart, and a
// pass that tests sixteen balls' zones side by side, 2 bytes a ball, need
// not look at the centres (ball/CentreCell.h, 8 bytes a ball) of those that
// lie far off. At 4000 balls a pass that tested every centre in turn took
// about 5.8 cycles a pair, one that tests the zones first 1.6.
//
// A zone is exact for the "cannot touch" test: two centres whose zones are
// far apart are more than a zone's side apart on one axis, and the side is
// beyond CannotTouch's limit 2r + 1, so CannotTouch holds for them in float
// arithmetic too (every rounding is monotone and the side is a power of two).
// A centre with a coordinate that is NaN or infinite has no zone, and is near
// every other (an infinity less itself is NaN, which CannotTouch never
// skips).
//
// Thread-safety: a lane of a CZoneQuad is stored under the owning ball's
// lock (one writer a lane), as an atomic read-modify-write of the word that
// four balls share; Load from any thread.
#pragma once

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>

// The zone of a centre: the column in the high byte, the row in the low.
using CentreZone = std::uint16_t;
inline constexpr CentreZone kNoZone = 0xFFFF;

// Zones of a field whose balls have radius nRadius.
class CZoneGrid {
public:
    // The side: the least power of two beyond CannotTouch's limit.
    explicit CZoneGrid(int nRadius)
        : m_fScale(std::ldexp(1.0f, -(std::ilogb(static_cast<float>(2 * nRadius + 1)) + 1))) {}

    // The zone of the centre (fX, fY): each coordinate in sides from the
    // origin, the ones before it and beyond the last counted with the first
    // and the last.
    CentreZone Of(float fX, float fY) const {
        if (!std::isfinite(fX) || !std::isfinite(fY)) return kNoZone;
        return CentreZone(Axis(fX) << 8 | Axis(fY));
    }

private:
    unsigned Axis(float v) const {
        const float fSides = v * m_fScale;  // exact: a power of two
        if (!(fSides > 0.0f)) return 0;
        return fSides < float(kLastAxis) ? unsigned(fSides) : kLastAxis;
    }

    static constexpr unsigned kLastAxis = 254;  // 255 is kNoZone's
    float m_fScale;                             // one over the side
};

// True when centres in zones a and b are more than a side apart on one axis.
inline bool FarApart(CentreZone a, CentreZone b) {
    if (a == kNoZone || b == kNoZone) return false;
    const int dx = int(a >> 8) - int(b >> 8);
    const int dy = int(a & 0xFF) - int(b & 0xFF);
    return unsigned(dx + 1) > 2u || unsigned(dy + 1) > 2u;
}

// The zones of four neighbouring cells, lane k in bits 16k to 16k + 15.
class CZoneQuad {
public:
    static constexpr unsigned kLanes = 4;

    // Only the lane's ball writes it, so the lane read here stays as it is;
    // a store that changes nothing would still take the line away from
    // every pass that reads it.
    void Store(unsigned nLane, CentreZone nZone) {
        const unsigned nShift = 16 * nLane;
        const std::uint64_t nWord = m_nWord.load(std::memory_order_relaxed);
        const std::uint64_t nChange = ((nWord >> nShift) ^ nZone) & 0xFFFF;
        if (nChange != 0) m_nWord.fetch_xor(nChange << nShift, std::memory_order_relaxed);
    }
    std::uint64_t Load() const { return m_nWord.load(std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> m_nWord{~std::uint64_t(0)};  // kNoZone in every lane
};

// Where a ball shows its zone: a lane of a quad.
struct ZoneSlot {
    CZoneQuad* pQuad;
    unsigned nLane;

    void Store(CentreZone nZone) const { pQuad->Store(nLane, nZone); }
};

// Which of a block of sixteen zones (four quads) are not far apart from one
// zone, tested side by side.
class CZoneFilter {
public:
    static constexpr unsigned kBlockLanes = 16;

    explicit CZoneFilter(CentreZone nZone);

    // Bit k set for lane k of the block that starts at pBlock when that
    // zone is near this filter's, or has none.
    unsigned NearLanes(const CZoneQuad* pBlock) const;

private:
    using Words = std::uint64_t __attribute__((vector_size(16)));
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Lanes = std::uint16_t __attribute__((vector_size(16)));

    // The lanes of eight zones that are near, 0xFFFF each.
    Lanes Near(Words zones) const;
    static unsigned MaskOf(Lanes near);

    bool m_bAll;
    // The zone's column and row less one in every lane: a byte of another
    // zone less these is 0, 1 or 2 where it is near.
    Bytes m_vLow;
};

inline CZoneFilter::CZoneFilter(CentreZone nZone) : m_bAll(nZone == kNoZone), m_vLow{} {
    static_assert(std::endian::native == std::endian::little, "lane k of a quad is its vector element k");
    for (int k = 0; k < 16; k += 2) {
        m_vLow[k] = std::uint8_t(nZone - 1);
        m_vLow[k + 1] = std::uint8_t((nZone >> 8) - 1);
    }
}

inline CZoneFilter::Lanes CZoneFilter::Near(Words zones) const {
    const Bytes vNearBytes = (Bytes)((Bytes)zones - m_vLow <= 2);
    return (Lanes)((Lanes)vNearBytes == 0xFFFF) | (Lanes)((Lanes)zones == kNoZone);
}

inline unsigned CZoneFilter::MaskOf(Lanes near) {
    unsigned nMask = 0;
    for (int k = 0; k < 8; ++k) nMask |= unsigned(near[k] & 1) << k;
    return nMask;
}

inline unsigned CZoneFilter::NearLanes(const CZoneQuad* pBlock) const {
    if (m_bAll) return 0xFFFF;
    const Lanes vLow = Near(Words{pBlock[0].Load(), pBlock[1].Load()});
    const Lanes vHigh = Near(Words{pBlock[2].Load(), pBlock[3].Load()});
    const Words vAny = (Words)(vLow | vHigh);
    if ((vAny[0] | vAny[1]) == 0) return 0;  // nearly always, on a large field
    return MaskOf(vLow) | MaskOf(vHigh) << 8;
}
