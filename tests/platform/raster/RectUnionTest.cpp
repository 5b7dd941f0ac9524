// The union of overlapping rectangles as disjoint ones: exactly the pixels
// of the rectangles, in order by top edges, rectangles that overlap none
// whole, and the others in few pieces where the shape allows.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/raster/RectUnion.h"

namespace {

// The window in which pixels are compared. Rectangles may reach past it, but what they cover out
// there is not counted.
constexpr int kW = 40;
constexpr int kH = 30;

// The pixels of [0, kW) x [0, kH) that some rectangle covers, counted.
std::vector<int> Coverage(const std::vector<RECT>& rects) {
    // Row by row, so pixel (x, y) is at y * kW + x. Clamping the loops keeps that index in range:
    // {-10, -10, 5, 5} counts the 25 pixels from (0, 0) to (4, 4). An empty or inverted rectangle
    // runs no loop and counts nothing.
    std::vector<int> count(kW * kH, 0);
    for (const RECT& rc : rects) {
        for (LONG y = std::max<LONG>(rc.top, 0); y < std::min<LONG>(rc.bottom, kH); ++y) {
            for (LONG x = std::max<LONG>(rc.left, 0); x < std::min<LONG>(rc.right, kW); ++x) ++count[y * kW + x];
        }
    }
    return count;
}

// The input may cover a pixel several times, but the output must cover it exactly once, so a count
// of 2 in got reveals overlapping pieces.
void ExpectExactUnion(const std::vector<RECT>& rects, const std::string& what) {
    const std::vector<RECT> out = DisjointUnion(rects);
    const std::vector<int> want = Coverage(rects);
    const std::vector<int> got = Coverage(out);
    for (int i = 0; i < kW * kH; ++i) {
        ASSERT_EQ(got[i], want[i] > 0 ? 1 : 0) << what << ": pixel " << i % kW << "," << i / kW;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        // An empty piece covers no pixel and would pass the comparison above.
        EXPECT_TRUE(out[i].left < out[i].right && out[i].top < out[i].bottom) << what << ": an empty piece";
        if (i == 0) continue;
        const RECT& a = out[i - 1];
        const RECT& b = out[i];
        // Pieces with the same top must go from left to right without overlapping; {0, 0, 5, 5}
        // before {5, 0, 9, 5} is in order, since edges may touch.
        EXPECT_TRUE(a.top < b.top || (a.top == b.top && a.right <= b.left))
            << what << ": piece " << i << " out of order";
    }
}

struct Shape {
    const char* name;
    std::vector<RECT> rects;
    std::size_t pieces;
};

TEST(DisjointUnion, ShapesComeOutWholeOrInAsFewPiecesAsTheyAllow) {
    // The counts are exact. Overlapping corners split at rows 6 and 10 into three bands: columns 2
    // to 10, 2 to 14 and 6 to 14. Rectangles that only touch stay two, while overlapping ones with
    // the same columns become one.
    const Shape shapes[] = {
        {"nothing", {}, 0},
        {"empty ones", {{5, 5, 5, 9}, {3, 4, 8, 4}, {9, 9, 2, 2}}, 0},
        {"one", {{2, 3, 9, 7}}, 1},
        {"the same twice", {{2, 3, 9, 7}, {2, 3, 9, 7}}, 1},
        {"one inside another", {{2, 2, 20, 20}, {5, 6, 9, 8}}, 1},
        {"side by side, touching", {{2, 2, 10, 8}, {10, 2, 15, 8}}, 2},
        {"one above another, touching", {{2, 2, 10, 8}, {2, 8, 10, 12}}, 2},
        {"overlapping, the same columns", {{2, 2, 10, 8}, {2, 6, 10, 12}}, 1},
        {"apart on one row", {{2, 2, 5, 8}, {7, 2, 9, 8}}, 2},
        {"overlapping corners", {{2, 2, 10, 10}, {6, 6, 14, 14}}, 3},
        {"a cross", {{8, 0, 12, 20}, {0, 8, 20, 12}}, 3},
        {"off the area", {{-10, -10, 5, 5}, {35, 25, 60, 50}}, 2},
    };
    for (const Shape& shape : shapes) {
        ExpectExactUnion(shape.rects, shape.name);
        EXPECT_EQ(DisjointUnion(shape.rects).size(), shape.pieces) << shape.name;
    }
}

TEST(DisjointUnion, RandomRectanglesComeOutAsExactlyTheirPixels) {
    // A fixed seed, so a failing round can be run again.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> count(0, 30);
    std::uniform_int_distribution<int> x(-5, kW + 5);
    std::uniform_int_distribution<int> y(-5, kH + 5);
    // Sizes of zero and below produce empty and inverted rectangles among the others.
    std::uniform_int_distribution<int> size(-2, 15);
    for (int round = 0; round < 300; ++round) {
        std::vector<RECT> rects;
        for (int i = count(random); i > 0; --i) {
            const int left = x(random);
            const int top = y(random);
            // Braces evaluate from left to right, so the width is drawn before the height and the
            // sequence stays the same.
            rects.push_back(RECT{left, top, left + size(random), top + size(random)});
        }
        ExpectExactUnion(rects, "round " + std::to_string(round));
        // A failed ASSERT returns only from ExpectExactUnion, so the loop has to stop itself.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
