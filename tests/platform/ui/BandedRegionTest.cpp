// Rectangles banded at once give the very region, rectangle for rectangle,
// that adding them to a QRegion one by one gives.
#include <gtest/gtest.h>

#include <QRegion>
#include <random>
#include <vector>

#include "platform/ui/qt/BandedRegion.h"

namespace {

QRegion AddedOneByOne(const std::vector<RECT>& rects) {
    QRegion region;
    for (const RECT& rc : rects) region += QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    return region;
}

// QRegion's == compares the rectangles of its banded form one by one.
void ExpectSameRegion(const std::vector<RECT>& rects) {
    const QRegion banded = BandedRegion(rects);
    const QRegion expected = AddedOneByOne(rects);
    EXPECT_EQ(banded, expected);
    ASSERT_EQ(banded.rectCount(), expected.rectCount());
    for (int i = 0; i < banded.rectCount(); ++i) EXPECT_EQ(banded.begin()[i], expected.begin()[i]) << "rectangle " << i;
}

TEST(BandedRegionTest, EqualsTheRegionAddedOneByOne) {
    const std::vector<std::vector<RECT>> cases = {
        {},
        {{5, 5, 5, 9}, {3, 8, 1, 9}},  // empty and inside out
        {{0, 0, 10, 10}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}},                   // side by side: one rectangle
        {{0, 0, 10, 10}, {0, 10, 10, 20}},                   // one above the other: one rectangle
        {{0, 0, 10, 10}, {5, 5, 15, 15}},                    // overlapping
        {{0, 0, 30, 30}, {10, 10, 20, 20}},                  // one inside the other
        {{0, 0, 10, 10}, {20, 0, 30, 20}, {0, 10, 10, 20}},  // a band that ends beside one going on
        {{0, 0, 10, 5}, {0, 8, 10, 12}},                     // a gap between bands of equal spans
        {{-20, -8, -4, 16}, {-8, 0, 8, 24}},                 // negative coordinates
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameRegion(cases[i]);
    }
}

// Runs of 8 x 8 cells on a grid, many and scattered, and as many again of
// arbitrary rectangles that overlap them.
TEST(BandedRegionTest, EqualsTheRegionAddedOneByOneForScatteredRectangles) {
    std::mt19937 random(27);
    for (int round = 0; round < 200; ++round) {
        std::uniform_int_distribution<int> count(1, 300);
        std::uniform_int_distribution<int> cell(0, 60);
        std::uniform_int_distribution<int> extent(1, 6);
        std::vector<RECT> rects(std::size_t(count(random)));
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const int unit = i % 2 == 0 ? 8 : 1;
            const LONG left = cell(random) * unit;
            const LONG top = cell(random) * unit;
            rects[i] = RECT{left, top, left + extent(random) * unit * 2, top + extent(random) * unit * 2};
        }
        SCOPED_TRACE(round);
        ExpectSameRegion(rects);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
