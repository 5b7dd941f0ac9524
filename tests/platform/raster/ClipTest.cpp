// Ellipses partly or wholly off the surface draw exactly their visible part.
#include <gtest/gtest.h>

#include <climits>

#include "EllipseReference.h"
#include "TestSurface.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// Differs from both black and white, so interior, border and untouched surface can be told apart.
constexpr COLORREF kFill = RGB(90, 160, 30);

struct ClipCase {
    const char* name;
    // Edges in the order left, top, right, bottom, not a corner and a size.
    EllipseRect rect;
};

class EllipseClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(EllipseClip, DrawsTheVisiblePartOfTheWholeEllipse) {
    const EllipseRect& r = GetParam().rect;
    TestSurface surface(10, 8);
    CBrush brush;
    brush.CreateSolidBrush(kFill);
    surface.dc().SelectObject(&brush);
    // Only a brush was selected, so the border comes from the DC's default pen, expected to be
    // black. The call succeeds even when the whole ellipse is off the surface.
    EXPECT_TRUE(surface.dc().Ellipse(int(r.left), int(r.top), int(r.right), int(r.bottom)));
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            // The border belongs to the ellipse, not to the surface edge.
            const EllipsePart part = ellipsePart(r, x, y);
            const COLORREF want = part == EllipsePart::Inside ? kFill : part == EllipsePart::Border ? kBlack : kWhite;
            ASSERT_EQ(surface.at(x, y), want) << "at " << x << "," << y;
        }
    }
    EXPECT_TRUE(surface.paddingUntouched());
}

// Right and bottom are exclusive: OutsideTop ends at 0 and so misses row 0. AllFourSides is 50 by
// 38 around (5, 4), which puts the whole surface in its interior, so a black pixel there would be
// a border wrongly drawn along the surface edge. LargestSizeCornerVisible is 65536 a side and must
// still be drawn.
INSTANTIATE_TEST_SUITE_P(
    Rects, EllipseClip,
    ::testing::Values(ClipCase{"Left", {-6, 1, 6, 7}}, ClipCase{"Right", {5, 0, 17, 8}}, ClipCase{"Top", {2, -5, 9, 4}},
                      ClipCase{"Bottom", {1, 5, 8, 14}}, ClipCase{"TopLeftCorner", {-7, -7, 5, 5}},
                      ClipCase{"BottomRightCorner", {6, 4, 18, 16}}, ClipCase{"AllFourSides", {-20, -15, 30, 23}},
                      ClipCase{"OutsideLeft", {-30, 0, -1, 8}}, ClipCase{"OutsideRight", {10, 0, 40, 8}},
                      ClipCase{"OutsideTop", {0, -30, 10, 0}}, ClipCase{"OutsideBottom", {0, 8, 10, 30}},
                      ClipCase{"FarPositive", {INT_MAX - 50, INT_MAX - 50, INT_MAX, INT_MAX}},
                      ClipCase{"FarNegative", {INT_MIN, INT_MIN, INT_MIN + 50, INT_MIN + 50}},
                      ClipCase{"LargestSizeCornerVisible", {-65530, -65530, 6, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

class EllipseNothing : public ::testing::TestWithParam<ClipCase> {};

TEST_P(EllipseNothing, LeavesTheSurfaceAlone) {
    const EllipseRect& r = GetParam().rect;
    TestSurface surface(10, 8);
    CBrush brush;
    brush.CreateSolidBrush(kFill);
    surface.dc().SelectObject(&brush);
    // The result is not checked here, unlike in EllipseClip; the test fixes only that no pixel
    // changes.
    surface.dc().Ellipse(int(r.left), int(r.top), int(r.right), int(r.bottom));
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) ASSERT_EQ(surface.at(x, y), kWhite) << "at " << x << "," << y;
    }
}

// Inverted edges are not swapped: {8, 1, 2, 7} draws nothing, not the ellipse from 2 to 8.
// WiderThanLargest is 80000 across and lies over the surface, yet must leave it white.
// SpanningAllInts has a width of 2^32 - 1, which a 32-bit int cannot hold, so a size computed in
// int would overflow.
INSTANTIATE_TEST_SUITE_P(Rects, EllipseNothing,
                         ::testing::Values(ClipCase{"ZeroWidth", {4, 1, 4, 7}}, ClipCase{"ZeroHeight", {1, 3, 9, 3}},
                                           ClipCase{"InvertedX", {8, 1, 2, 7}}, ClipCase{"InvertedY", {1, 7, 9, 1}},
                                           ClipCase{"InvertedBoth", {9, 7, 1, 1}},
                                           ClipCase{"WiderThanLargest", {-40000, 0, 40000, 8}},
                                           ClipCase{"SpanningAllInts", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
