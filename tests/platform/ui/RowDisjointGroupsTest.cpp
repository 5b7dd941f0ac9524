// A flush's rectangles in groups: each rectangle once, no two of a group on
// one row, and no more groups than the deepest row needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "platform/ui/qt/RowDisjointGroups.h"

namespace {

auto Key(const RECT& rc) { return std::tuple(rc.left, rc.top, rc.right, rc.bottom); }

// How many of the non-empty rectangles cover the busiest row.
std::size_t DeepestRow(const std::vector<RECT>& rects) {
    std::map<LONG, int> changes;
    for (const RECT& rc : rects) {
        if (IsRectEmpty(&rc)) continue;
        ++changes[rc.top];
        --changes[rc.bottom];
    }
    int depth = 0;
    int deepest = 0;
    for (const auto& [y, change] : changes) deepest = std::max(deepest, depth += change);
    return std::size_t(deepest);
}

void ExpectGroupsOf(const std::vector<RECT>& rects) {
    const std::vector<std::vector<RECT>> groups = RowDisjointGroups(rects);
    std::multiset<std::tuple<LONG, LONG, LONG, LONG>> wanted;
    for (const RECT& rc : rects) {
        if (!IsRectEmpty(&rc)) wanted.insert(Key(rc));
    }
    std::multiset<std::tuple<LONG, LONG, LONG, LONG>> grouped;
    for (const std::vector<RECT>& group : groups) {
        EXPECT_FALSE(group.empty());
        for (std::size_t i = 0; i < group.size(); ++i) {
            grouped.insert(Key(group[i]));
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_TRUE(group[i].top >= group[j].bottom || group[j].top >= group[i].bottom)
                    << "rows shared by (" << group[j].left << "," << group[j].top << ")-(" << group[j].right << ","
                    << group[j].bottom << ") and (" << group[i].left << "," << group[i].top << ")";
            }
        }
    }
    EXPECT_EQ(grouped, wanted);
    EXPECT_EQ(groups.size(), DeepestRow(rects));
}

TEST(RowDisjointGroupsTest, EachRectangleOnceWithNoRowSharedInAGroupAndNoGroupToSpare) {
    const std::vector<std::vector<RECT>> cases = {
        {},
        {{4, 4, 4, 10}, {5, 9, 2, 12}},                       // empty and inside out: no group
        {{0, 0, 10, 10}, {20, 0, 30, 10}},                    // side by side: two groups
        {{0, 0, 10, 10}, {0, 10, 10, 20}, {0, 20, 10, 30}},   // one below the other: one group
        {{0, 0, 10, 10}, {0, 5, 10, 15}, {0, 9, 10, 19}},     // a stack three deep
        {{0, 0, 10, 30}, {20, 0, 30, 10}, {20, 10, 30, 20}},  // two short beside a tall one
        {{0, 0, 10, 10}, {0, 0, 10, 10}},                     // the same twice
        {{0, 20, 10, 30}, {0, 0, 10, 10}, {5, 5, 15, 25}},    // out of order
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectGroupsOf(cases[i]);
    }
}

TEST(RowDisjointGroupsTest, EachRectangleOnceWithNoRowSharedInAGroupAndNoGroupToSpareForScatteredRectangles) {
    std::mt19937 random(27);
    std::uniform_int_distribution<int> count(1, 300);
    std::uniform_int_distribution<int> at(0, 500);
    std::uniform_int_distribution<int> extent(1, 64);
    for (int round = 0; round < 100; ++round) {
        std::vector<RECT> rects(std::size_t(count(random)));
        for (RECT& rc : rects) {
            rc.left = at(random);
            rc.top = at(random);
            rc.right = rc.left + extent(random);
            rc.bottom = rc.top + extent(random);
        }
        SCOPED_TRACE(round);
        ExpectGroupsOf(rects);
        if (HasFailure()) return;
    }
}

}  // namespace
