// Hatched brushes: which pixels are lines, what the gaps get, and that the
// pattern is anchored at the surface origin.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "EllipseReference.h"
#include "TestSurface.h"

namespace {

// Draws ellipses with hatched brushes and checks pixels against two rules: EllipseReference tells
// border, inside and outside apart, and onLine tells whether an inside pixel lies on a hatch line.
// Gaps between the lines take the background colour in OPAQUE mode and keep the ground in
// TRANSPARENT mode. Both rules work in surface coordinates, so a pattern that started at the
// ellipse's own corner would fail.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kLine = RGB(200, 10, 20);
constexpr COLORREF kBackground = RGB(250, 240, 100);
constexpr COLORREF kGround = RGB(1, 2, 3);

// The documented line rule of each style, on the cell (x & 7, y & 7).
bool onLine(int style, int x, int y) {
    // The low three bits give the place in an 8 x 8 cell: x = 26 falls in column 2.
    const int cx = x & 7;
    const int cy = y & 7;
    switch (style) {
        case HS_HORIZONTAL: return cy == 7;
        case HS_VERTICAL: return cx == 7;
        // With y growing downwards this diagonal falls to the right; the next one, through (0, 7)
        // and (7, 0), rises.
        case HS_FDIAGONAL: return cx == cy;
        case HS_BDIAGONAL: return cx == 7 - cy;
        case HS_CROSS: return cx == 7 || cy == 7;
        case HS_DIAGCROSS: return cx == cy || cx == 7 - cy;
    }
    ADD_FAILURE() << "unknown style " << style;
    return false;
}

using HatchCase = std::tuple<int, int>;  // style, background mode

class Hatch : public ::testing::TestWithParam<HatchCase> {};

TEST_P(Hatch, LinesTakeTheBrushAndGapsFollowTheBackgroundMode) {
    const auto [style, bkMode] = GetParam();
    TestSurface surface(28, 26, kGround);
    CBrush brush;
    ASSERT_TRUE(brush.CreateHatchBrush(style, kLine));
    surface.dc().SelectObject(&brush);
    surface.dc().SetBkMode(bkMode);
    surface.dc().SetBkColor(kBackground);
    // Offsets that are not multiples of 8, so the phase comes from the
    // surface, not from the rectangle.
    const EllipseRect rect{3, 5, 26, 25};
    // From the corner (3, 5), a pattern tied to the rectangle would put its first horizontal line
    // at y = 12; tied to the surface, it lies at y = 7.
    ASSERT_TRUE(surface.dc().Ellipse(3, 5, 26, 25));
    const COLORREF gap = bkMode == OPAQUE ? kBackground : kGround;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const EllipsePart part = ellipsePart(rect, x, y);
            // Border is tested before the hatch because the pen covers it: a border pixel is black
            // even where a line would cross it.
            const COLORREF want = part == EllipsePart::Outside  ? kGround
                                  : part == EllipsePart::Border ? kBlack
                                  : onLine(style, x, y)         ? kLine
                                                                : gap;
            ASSERT_EQ(surface.at(x, y), want) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StylesAndModes, Hatch,
                         ::testing::Combine(::testing::Values(HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL,
                                                              HS_CROSS, HS_DIAGCROSS),
                                            ::testing::Values(TRANSPARENT, OPAQUE)),
                         [](const auto& info) {
                             return "Style" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == OPAQUE ? "Opaque" : "Transparent");
                         });

TEST(HatchPhase, DiscsAtDifferentOffsetsShareThePattern) {
    TestSurface surface(40, 30, kGround);
    CBrush brush;
    brush.CreateHatchBrush(HS_DIAGCROSS, kLine);
    surface.dc().SelectObject(&brush);
    // The corners are 19 and 11 apart, which is 3 and 3 within a cell. A pattern tied to each disc
    // would keep the falling diagonal in place but move the rising one from x + y = 7 to x + y = 5
    // (mod 8), so HS_DIAGCROSS shows the difference.
    const EllipseRect discs[] = {{0, 0, 17, 17}, {19, 11, 36, 28}};
    for (const EllipseRect& d : discs) surface.dc().Ellipse(int(d.left), int(d.top), int(d.right), int(d.bottom));

    // Every phase (x & 7, y & 7) seen inside either disc shows one colour.
    std::map<std::pair<int, int>, COLORREF> byPhase;
    int compared = 0;
    for (const EllipseRect& d : discs) {
        for (int y = 0; y < surface.height(); ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                if (ellipsePart(d, x, y) != EllipsePart::Inside) continue;
                // try_emplace stores the colour when a phase is first seen; after that it changes
                // nothing and returns the stored entry to compare with.
                const auto [it, fresh] = byPhase.try_emplace({x & 7, y & 7}, surface.at(x, y));
                if (!fresh) {
                    ++compared;
                    ASSERT_EQ(surface.at(x, y), it->second) << "at " << x << "," << y;
                }
            }
        }
    }
    // All 8 x 8 phases must have turned up, and some more than once, or the loop would have proved
    // nothing.
    EXPECT_EQ(byPhase.size(), 64u);
    EXPECT_GT(compared, 0);
}

TEST(HatchMix, OpaqueGapsAreCombinedUnderTheMixModeAndTransparentGapsAreNot) {
    for (const int bkMode : {OPAQUE, TRANSPARENT}) {
        TestSurface surface(20, 20, kGround);
        CBrush brush;
        brush.CreateHatchBrush(HS_CROSS, kLine);
        surface.dc().SelectObject(&brush);
        surface.dc().SetBkMode(bkMode);
        surface.dc().SetBkColor(kBackground);
        surface.dc().SetROP2(R2_XORPEN);
        const EllipseRect rect{0, 0, 20, 20};
        surface.dc().Ellipse(0, 0, 20, 20);
        // XOR works on each bit alone, so it can be computed on COLORREFs whatever the channel
        // order of the surface: RGB(250, 240, 100) over RGB(1, 2, 3) gives RGB(251, 242, 103).
        // Transparent gaps are not drawn at all, so the mix mode never reaches them.
        const COLORREF gap = bkMode == OPAQUE ? (kBackground ^ kGround) : kGround;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                // Only inside pixels tell the modes apart. Black is 0, so the pen's border under
                // XOR gives the ground colour back.
                if (ellipsePart(rect, x, y) != EllipsePart::Inside) continue;
                ASSERT_EQ(surface.at(x, y), onLine(HS_CROSS, x, y) ? (kLine ^ kGround) : gap)
                    << "at " << x << "," << y << " mode " << bkMode;
            }
        }
    }
}

}  // namespace
