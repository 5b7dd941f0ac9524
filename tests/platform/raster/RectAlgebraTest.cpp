// The platform's rectangle functions and the engine's Box, against one
// table of pairs whose common part and bounding rectangle are written out.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/WinDef.h"
#include "platform/raster/Box.h"

namespace {

constexpr RECT kEmpty{};

struct PairCase {
    const char* name;
    RECT a;
    RECT b;
    RECT common;              // kEmpty when a and b share no pixel
    std::int64_t commonArea;  // in pixels, past what a LONG holds where it says so
    RECT around;              // the union: kEmpty when both are empty
    bool aHoldsB;             // every pixel of b, if it has any, is in a
    POINT probe;
    bool probeInA;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class RectPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(RectPair, PlatformFunctions) {
    const PairCase& c = GetParam();
    const bool bCommon = !(c.common == kEmpty);
    RECT rc{1, 2, 3, 4};
    EXPECT_EQ(IntersectRect(&rc, &c.a, &c.b) != FALSE, bCommon);
    EXPECT_EQ(rc, c.common);
    EXPECT_EQ(IntersectRect(&rc, &c.b, &c.a) != FALSE, bCommon) << "either order";
    EXPECT_EQ(rc, c.common);
    rc = c.a;
    IntersectRect(&rc, &rc, &c.b);
    EXPECT_EQ(rc, c.common) << "into its own source";

    EXPECT_EQ(UnionRect(&rc, &c.a, &c.b) != FALSE, !(c.around == kEmpty));
    EXPECT_EQ(rc, c.around);
    rc = c.b;
    UnionRect(&rc, &c.a, &rc);
    EXPECT_EQ(rc, c.around) << "into its own source";

    EXPECT_EQ(IsRectEmpty(&c.common) != FALSE, !bCommon);
    EXPECT_EQ(PtInRect(&c.a, c.probe) != FALSE, c.probeInA);
}

TEST_P(RectPair, EngineBox) {
    const PairCase& c = GetParam();
    const bool bCommon = !(c.common == kEmpty);
    const Box common = Box::of(c.a).intersected(Box::of(c.b));
    EXPECT_EQ(common.isEmpty(), !bCommon);
    if (bCommon) {
        EXPECT_EQ(common, Box::of(c.common));
        EXPECT_EQ(common.toRect(), c.common);
    }
    EXPECT_EQ(common.area(), c.commonArea);
    EXPECT_EQ(Box::of(c.a).intersects(Box::of(c.b)), bCommon);
    EXPECT_EQ(Box::of(c.b).intersects(Box::of(c.a)), bCommon);
    EXPECT_EQ(Box::of(c.a).contains(Box::of(c.b)), c.aHoldsB);
    // The DCs hand positions and extents down; the far edge is their sum.
    EXPECT_EQ(Box::ofSize(c.a.left, c.a.top, std::int64_t(c.a.right) - c.a.left, std::int64_t(c.a.bottom) - c.a.top),
              Box::of(c.a));
}

// Beyond every coordinate a LONG takes: a side of 2^32 - 1 pixels.
constexpr std::int64_t kFullSide = std::int64_t(INT_MAX) - INT_MIN;

// The table as written: formatted, a case would take a line for each field.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPair,
    ::testing::Values(
        PairCase{"overlapping", {0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, 25, {0, 0, 15, 15}, false, {9, 9}, true},
        PairCase{"contained", {0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, 4, {0, 0, 10, 10}, true, {10, 5}, false},
        PairCase{"the same", {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, 4, {1, 2, 3, 4}, true, {1, 2}, true},
        PairCase{"touching along an edge", {0, 0, 10, 10}, {10, 0, 20, 10}, kEmpty, 0, {0, 0, 20, 10}, false, {5, 10},
                 false},
        PairCase{"touching at a corner", {0, 0, 10, 10}, {10, 10, 20, 20}, kEmpty, 0, {0, 0, 20, 20}, false, {0, 0},
                 true},
        PairCase{"disjoint", {0, 0, 5, 5}, {20, 30, 25, 35}, kEmpty, 0, {0, 0, 25, 35}, false, {-1, 2}, false},
        PairCase{"negative coordinates", {-10, -20, -2, -4}, {-5, -30, 0, -10}, {-5, -20, -2, -10}, 30,
                 {-10, -30, 0, -4}, false, {-10, -5}, true},
        PairCase{"one of no width", {3, 3, 3, 10}, {0, 0, 10, 10}, kEmpty, 0, {0, 0, 10, 10}, false, {3, 5}, false},
        PairCase{"one turned inside out", {0, 0, 10, 10}, {8, 0, 2, 10}, kEmpty, 0, {0, 0, 10, 10}, true, {5, 5},
                 true},
        PairCase{"both empty", {5, 5, 5, 5}, {1, 1, 0, 0}, kEmpty, 0, kEmpty, true, {5, 5}, false},
        PairCase{"half of every LONG", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MIN, 0, INT_MAX, INT_MAX},
                 {INT_MIN, 0, INT_MAX, INT_MAX}, kFullSide * INT_MAX, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true,
                 {INT_MAX - 1, INT_MIN}, true},
        PairCase{"the two ends of a LONG", {INT_MIN, 0, INT_MIN + 1, 1}, {INT_MAX - 1, 0, INT_MAX, 1}, kEmpty, 0,
                 {INT_MIN, 0, INT_MAX, 1}, false, {INT_MAX, 0}, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });
// clang-format on

}  // namespace
