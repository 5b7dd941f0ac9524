// Which pixels an ellipse covers, and which of them are border.
#include <gtest/gtest.h>

#include <algorithm>

#include "EllipseReference.h"
#include "TestSurface.h"

namespace {

// Draws ellipses and compares their pixels with EllipseReference, which decides each one from the
// ellipse equation in whole numbers. The fixture paints one ellipse of the given size in its
// constructor, with a margin around it, and each parameterised test then inspects that picture for
// a different property. Ground, border and fill have distinct colours, so a pixel put in the wrong
// class shows as a mismatch. The EllipseExtent tests draw on surfaces of their own.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kFill = RGB(0x12, 0x34, 0x56);

// Black is the DC's default pen, as no test here selects another one.
COLORREF expectedColour(EllipsePart part) {
    switch (part) {
        case EllipsePart::Border: return kBlack;
        case EllipsePart::Inside: return kFill;
        case EllipsePart::Outside: break;
    }
    return kWhite;
}

// Expects a surface that was white all over before r was drawn with a kFill brush; anything left
// from earlier drawing counts as an error.
void expectMatchesReference(TestSurface& surface, const EllipseRect& r) {
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            ASSERT_EQ(surface.at(x, y), expectedColour(ellipsePart(r, x, y))) << "at " << x << "," << y;
        }
    }
    EXPECT_TRUE(surface.paddingUntouched());
}

struct Size {
    int width;
    int height;
};

class EllipseShape : public ::testing::TestWithParam<Size> {
protected:
    // The margins differ, so an ellipse drawn with x and y swapped misses the reference even when
    // it is square.
    static constexpr int kMarginX = 3;
    static constexpr int kMarginY = 2;

    EllipseShape()
        : surface(GetParam().width + 2 * kMarginX, GetParam().height + 2 * kMarginY),
          rect{kMarginX, kMarginY, kMarginX + GetParam().width, kMarginY + GetParam().height} {
        brush.CreateSolidBrush(kFill);
        // The brush has to be selected before the ellipse is drawn, or the inside would get the
        // DC's default brush.
        surface.dc().SelectObject(&brush);
        EXPECT_TRUE(surface.dc().Ellipse(int(rect.left), int(rect.top), int(rect.right), int(rect.bottom)));
    }

    bool painted(int x, int y) const { return surface.at(x, y) != kWhite; }

    TestSurface surface;
    EllipseRect rect;
    CBrush brush;
};

TEST_P(EllipseShape, CoversExactlyThePixelsWhoseCentreIsInside) { expectMatchesReference(surface, rect); }

TEST_P(EllipseShape, IsSymmetricLeftRightAndTopBottom) {
    const int w = surface.width();
    const int h = surface.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Opposite margins are equal, so mirroring the surface also mirrors the ellipse. At
            // width 50 the surface is 56 wide, and the ellipse's first column 3 pairs with its
            // last, 52.
            ASSERT_EQ(surface.at(x, y), surface.at(w - 1 - x, y)) << "at " << x << "," << y;
            ASSERT_EQ(surface.at(x, y), surface.at(x, h - 1 - y)) << "at " << x << "," << y;
        }
    }
}

TEST_P(EllipseShape, StaysInsideItsRectangle) {
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const bool inRect = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
            if (!inRect) {
                ASSERT_FALSE(painted(x, y)) << "at " << x << "," << y;
            }
        }
    }
}

TEST_P(EllipseShape, InsideCarriesTheBrushInSurfaceFormat) {
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const EllipsePart part = ellipsePart(rect, x, y);
            if (part != EllipsePart::Outside) {
                // A raw pixel is 0xAARRGGBB with full alpha, while a COLORREF keeps red in its
                // lowest byte. A fill copied over without swapping red and blue would read
                // 0xFF563412 here.
                ASSERT_EQ(surface.raw(x, y), part == EllipsePart::Inside ? 0xFF123456u : 0xFF000000u);
            }
        }
    }
}

// Sizes one or two pixels wide or high have no inside at all: each of their pixels has a neighbour
// outside, so they come out as border only.
INSTANTIATE_TEST_SUITE_P(Sizes, EllipseShape,
                         ::testing::Values(Size{50, 50}, Size{1, 1}, Size{2, 2}, Size{3, 3}, Size{7, 5}, Size{5, 7},
                                           Size{6, 9}, Size{3, 8}, Size{2, 10}, Size{13, 1}, Size{1, 13}, Size{11, 11},
                                           Size{12, 12}, Size{301, 200}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(EllipseExtent, SquareOf50GivesADisc50PixelsAcross) {
    TestSurface surface(60, 60);
    CBrush brush;
    brush.CreateSolidBrush(kFill);
    surface.dc().SelectObject(&brush);
    ASSERT_TRUE(surface.dc().Ellipse(5, 5, 55, 55));
    // Each minimum starts above and each maximum below any coordinate on the surface, so the first
    // painted pixel replaces all four.
    int minX = 60, maxX = -1, minY = 60, maxY = -1, widestRow = 0;
    for (int y = 0; y < 60; ++y) {
        int rowCount = 0;
        for (int x = 0; x < 60; ++x) {
            if (surface.at(x, y) == kWhite) continue;
            ++rowCount;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        widestRow = std::max(widestRow, rowCount);
    }
    EXPECT_EQ(minX, 5);
    // The right and bottom edges are exclusive: 5 to 55 covers pixels 5 to 54, which is 50.
    EXPECT_EQ(maxX, 54);
    EXPECT_EQ(minY, 5);
    EXPECT_EQ(maxY, 54);
    EXPECT_EQ(widestRow, 50);
}

TEST(EllipseExtent, SizesSeenBeforeStillDrawExactlyAfterManyOthers) {
    // More distinct sizes than a DC keeps tables for, then the first again.
    TestSurface surface(120, 120);
    // Width and height add up to 81, which gives 80 distinct sizes from 1 x 80 to 80 x 1.
    for (int size = 1; size <= 80; ++size) surface.dc().Ellipse(0, 0, size, 81 - size);
    surface.fill(kWhite);
    CBrush brush;
    brush.CreateSolidBrush(kFill);
    surface.dc().SelectObject(&brush);
    // 1 x 80 is the first size of the loop, now drawn at another position.
    const EllipseRect rect{10, 20, 10 + 1, 20 + 80};
    ASSERT_TRUE(surface.dc().Ellipse(10, 20, 11, 100));
    expectMatchesReference(surface, rect);
}

}  // namespace
