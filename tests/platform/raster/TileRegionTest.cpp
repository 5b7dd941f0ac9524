// A tile region is the set of 8 x 8 tiles that its rectangles touch, cut to
// its area, and its rectangles cover that set once each.
#include <gtest/gtest.h>

#include <vector>

#include "platform/raster/TileRegion.h"

namespace {

struct RegionCase {
    const char* name;
    int width;
    int height;
    std::vector<RECT> added;
};

// For a rectangle that is not empty.
bool InTileOf(const RECT& rc, int x, int y) {
    const int t = CTileRegion::kTile;
    const RECT tiles{rc.left / t * t, rc.top / t * t, (rc.right + t - 1) / t * t, (rc.bottom + t - 1) / t * t};
    return PtInRect(&tiles, POINT{x, y});
}

class TileRegionCover : public ::testing::TestWithParam<RegionCase> {};

TEST_P(TileRegionCover, CoversEveryTouchedTileOnceAndNothingElse) {
    const RegionCase& c = GetParam();
    CTileRegion region;
    region.Reset(c.width, c.height);
    for (const RECT& rc : c.added) region.AddRect(rc);
    const std::vector<RECT> rects = region.GetRects();
    const RECT all{0, 0, c.width, c.height};
    std::int64_t area = 0;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            bool bWanted = false;
            for (const RECT& rc : c.added) {
                // Tiles are those of the area: a rectangle reaching past its
                // edge counts from the edge.
                RECT on;
                bWanted = bWanted || (IntersectRect(&on, &rc, &all) && InTileOf(on, x, y));
            }
            int nCovering = 0;
            for (const RECT& rc : rects) nCovering += PtInRect(&rc, POINT{x, y});
            ASSERT_EQ(nCovering, bWanted ? 1 : 0) << "at " << x << "," << y;
            area += bWanted;
        }
    }
    EXPECT_EQ(region.GetArea(), area);
    // The early estimate never overstates, and misses at most the tiles of
    // the last column and row.
    EXPECT_LE(region.GetMinArea(), area);
    const int t = CTileRegion::kTile;
    EXPECT_GE(region.GetMinArea(), area - std::int64_t(t * t) * ((c.width + t - 1) / t + (c.height + t - 1) / t));
    EXPECT_EQ(region.IsEmpty(), area == 0);
    for (std::size_t i = 1; i < rects.size(); ++i) EXPECT_LE(rects[i - 1].top, rects[i].top) << "by top edges";
    for (const RECT& rc : rects) {
        EXPECT_EQ(rc.left % CTileRegion::kTile, 0);
        EXPECT_EQ(rc.top % CTileRegion::kTile, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TileRegionCover,
    ::testing::Values(
        RegionCase{"empty", 50, 40, {}}, RegionCase{"one pixel", 50, 40, {{9, 9, 10, 10}}},
        RegionCase{"on tile edges", 50, 40, {{8, 8, 16, 24}}},
        RegionCase{"a ball's square", 120, 90, {{35, 15, 85, 65}}},
        RegionCase{"two squares that overlap", 120, 90, {{10, 10, 60, 60}, {40, 20, 90, 70}}},
        RegionCase{"side by side, one taller", 120, 90, {{0, 0, 16, 40}, {16, 0, 32, 24}}},
        RegionCase{"off every side", 43, 29, {{-20, -20, 5, 5}, {40, 25, 90, 90}, {-5, 10, 100, 12}}},
        RegionCase{"wholly outside", 43, 29, {{-50, 0, -1, 10}, {43, 0, 60, 10}, {10, 5, 10, 20}}},
        RegionCase{"the whole area", 43, 29, {{0, 0, 43, 29}}},
        RegionCase{
            "the whole area, twice and in pieces", 130, 70, {{0, 0, 130, 70}, {0, 0, 70, 40}, {60, 30, 130, 70}}},
        RegionCase{"past 64 columns of tiles", 600, 20, {{3, 3, 590, 9}, {500, 12, 520, 13}}},
        RegionCase{"runs at the edges of 64 columns",
                   1024,
                   40,
                   {{504, 0, 520, 8}, {512, 8, 1024, 16}, {0, 16, 512, 24}, {0, 24, 1024, 32}, {1016, 32, 1024, 40}}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

}  // namespace
