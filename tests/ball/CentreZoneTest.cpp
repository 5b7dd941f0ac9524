#include "ball/CentreZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "ball/BallCollision.h"

namespace {

// Centres close to the borders of zones, where rounding would show first,
// and beyond the field on every side.
std::vector<float> Coordinates(int nRadius, std::mt19937& random) {
    const float fSide = std::ldexp(1.0f, std::ilogb(static_cast<float>(2 * nRadius + 1)) + 1);
    std::uniform_real_distribution<float> jitter(-3.0f, 3.0f);
    std::vector<float> values{0.0f,
                              -0.0f,
                              -1e30f,
                              1e30f,
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              254 * fSide,
                              300 * fSide};
    for (int k = -2; k < 12; ++k) {
        const float fBorder = float(k) * fSide;
        for (const float f : {fBorder, std::nextafter(fBorder, -1e9f), std::nextafter(fBorder, 1e9f)})
            values.push_back(f);
        for (int i = 0; i < 8; ++i) values.push_back(fBorder + jitter(random));
    }
    return values;
}

// A pair whose zones are far apart can never touch, in CannotTouch's own
// arithmetic; and the test is not empty: centres three sides apart on one
// axis are far apart.
TEST(CentreZoneTest, FarApartZonesCannotTouch) {
    std::mt19937 random(271828u);
    for (const int nRadius : {0, 1, 25, 31, 32, 1000}) {
        const CZoneGrid grid(nRadius);
        const float fSide = std::ldexp(1.0f, std::ilogb(static_cast<float>(2 * nRadius + 1)) + 1);
        const std::vector<float> values = Coordinates(nRadius, random);
        std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
        for (int i = 0; i < 200000; ++i) {
            const float ax = values[pick(random)];
            const float ay = values[pick(random)];
            const float bx = values[pick(random)];
            const float by = values[pick(random)];
            if (FarApart(grid.Of(ax, ay), grid.Of(bx, by))) {
                ASSERT_TRUE(CannotTouch(ax, ay, bx, by, nRadius))
                    << "r " << nRadius << ": (" << ax << ", " << ay << ") and (" << bx << ", " << by << ")";
            }
        }
        EXPECT_TRUE(FarApart(grid.Of(fSide, fSide), grid.Of(4 * fSide, fSide))) << "r " << nRadius;
        EXPECT_TRUE(FarApart(grid.Of(fSide, 4 * fSide), grid.Of(fSide, fSide))) << "r " << nRadius;
        EXPECT_FALSE(FarApart(grid.Of(fSide, fSide), grid.Of(2 * fSide, 2 * fSide))) << "r " << nRadius;
    }
}

// NaN and infinite coordinates: the difference of two infinities is NaN.
TEST(CentreZoneTest, ACentreWithoutAZoneIsNearEveryOther) {
    const CZoneGrid grid(25);
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInf = std::numeric_limits<float>::infinity();
    for (const float f : {kNaN, kInf, -kInf}) {
        EXPECT_EQ(grid.Of(f, 10.0f), kNoZone) << f;
        EXPECT_EQ(grid.Of(10.0f, f), kNoZone) << f;
    }
    for (const CentreZone zone : {grid.Of(0, 0), grid.Of(1e6f, 1e6f), grid.Of(1000, 0), kNoZone}) {
        EXPECT_FALSE(FarApart(kNoZone, zone));
        EXPECT_FALSE(FarApart(zone, kNoZone));
    }
}

// The filter's sixteen lanes, tested side by side, say what FarApart says of
// each, whatever the filter's zone: at the edges of the grid, without one,
// and beside lanes without one.
TEST(CentreZoneTest, TheFilterFindsNearWhatFarApartDoesNotPartLaneByLane) {
    std::mt19937 random(314159u);
    std::uniform_int_distribution<int> axis(0, 254);
    std::uniform_int_distribution<int> kind(0, 9);
    const auto draw = [&](int nColumn, int nRow) {
        const int nKind = kind(random);
        if (nKind == 0) return kNoZone;
        if (nKind < 5) {  // a neighbour, or one just out of reach
            std::uniform_int_distribution<int> step(-2, 2);
            nColumn = std::clamp(nColumn + step(random), 0, 254);
            nRow = std::clamp(nRow + step(random), 0, 254);
            return CentreZone(nColumn << 8 | nRow);
        }
        return CentreZone(axis(random) << 8 | axis(random));
    };
    std::vector<CentreZone> selves{kNoZone, 0, CentreZone(254 << 8 | 254), CentreZone(0 << 8 | 254),
                                   CentreZone(254 << 8 | 0)};
    for (int i = 0; i < 200; ++i) selves.push_back(CentreZone(axis(random) << 8 | axis(random)));
    for (const CentreZone self : selves) {
        const CZoneFilter filter(self);
        for (int n = 0; n < 50; ++n) {
            CZoneQuad block[4];
            CentreZone zones[16];
            for (unsigned k = 0; k < 16; ++k) {
                zones[k] = self == kNoZone ? draw(axis(random), axis(random)) : draw(self >> 8, self & 0xFF);
                block[k / 4].Store(k % 4, zones[k]);
            }
            const unsigned nNear = filter.NearLanes(block);
            for (unsigned k = 0; k < 16; ++k) {
                EXPECT_EQ((nNear >> k & 1) != 0, !FarApart(self, zones[k]))
                    << "zone " << std::hex << self << " against " << zones[k] << " in lane " << std::dec << k;
            }
        }
    }
}

// Each ball writes its own lane of a word that four share.
TEST(CentreZoneTest, AQuadsLanesAreStoredApart) {
    CZoneQuad quad;
    EXPECT_EQ(quad.Load(), ~std::uint64_t(0)) << "every lane starts without a zone";
    const CentreZone zones[] = {0x0102, 0x0000, 0xFEFE, 0x2040};
    for (unsigned k = 0; k < 4; ++k) quad.Store(k, zones[k]);
    quad.Store(1, 0x0303);
    quad.Store(1, 0x0303);
    EXPECT_EQ(quad.Load(), 0x2040ull << 48 | 0xFEFEull << 32 | 0x0303ull << 16 | 0x0102ull);
}

}  // namespace
