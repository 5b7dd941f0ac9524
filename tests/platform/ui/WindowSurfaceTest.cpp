// A window's pixel buffer: how much of a client area it keeps, and that the
// memory it holds follows the client area down as well as up.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/raster/Surface.h"
#include "platform/ui/WindowSurface.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

struct KeptCase {
    const char* name;
    int cx, cy;           // the client area
    int nWidth, nHeight;  // what the surface keeps of it
};

class WindowSurfaceKeeps : public ::testing::TestWithParam<KeptCase> {};

// The whole client area is filled black through the DC: every kept pixel
// shows it, nothing past the kept rows exists.
TEST_P(WindowSurfaceKeeps, TheRowsFromTheTopThatFitTheCap) {
    const KeptCase& c = GetParam();
    CWindowSurface surface;
    CDC* pDC = surface.Open(c.cx, c.cy);
    ASSERT_NE(pDC, nullptr);
    EXPECT_EQ(surface.GetWidth(), c.nWidth);
    EXPECT_EQ(surface.GetHeight(), c.nHeight);
    EXPECT_LE(std::int64_t(surface.GetWidth()) * surface.GetHeight(), kMaxSurfacePixels);
    if (c.nWidth > 0 && c.nHeight > 0) {
        EXPECT_EQ(surface.GetPixel(c.nWidth - 1, c.nHeight - 1), kWhite) << "new pixels are white";
        pDC->BitBlt(0, 0, c.cx, c.cy, nullptr, 0, 0, BLACKNESS);
        EXPECT_EQ(surface.GetPixel(0, 0), kBlack);
        EXPECT_EQ(surface.GetPixel(c.nWidth - 1, c.nHeight - 1), kBlack);
    } else {
        pDC->BitBlt(0, 0, c.cx, c.cy, nullptr, 0, 0, BLACKNESS);  // lands nowhere visible
    }
    EXPECT_EQ(surface.GetPixel(0, c.nHeight), CLR_INVALID);
    surface.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSurfaceKeeps,
                         ::testing::Values(KeptCase{"Ordinary", 640, 480, 640, 480}, KeptCase{"Empty", 0, 0, 0, 0},
                                           KeptCase{"NegativeWidth", -3, 7, 0, 7},
                                           // 2^28 pixels asked for, 2^27 kept: half the rows.
                                           KeptCase{"TwiceTheCap", 1 << 14, 1 << 14, 1 << 14, 1 << 13},
                                           // Not one row fits.
                                           KeptCase{"ARowWiderThanTheCap", int(kMaxSurfacePixels) + 1, 2,
                                                    int(kMaxSurfacePixels) + 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowSurfaceTest, HoldsMemoryForAtMostTwiceItsPixels) {
    struct Step {
        int cx, cy;
    };
    CWindowSurface surface;
    for (const Step& s : {Step{4000, 3000}, Step{1000, 800}, Step{1500, 1000}, Step{1100, 1000}, Step{4000, 3000},
                          Step{0, 0}, Step{800, 600}}) {
        surface.Open(s.cx, s.cy);
        surface.Close();
        const auto nNeed = std::size_t(s.cx) * std::size_t(s.cy);
        EXPECT_GE(surface.GetReservedPixels(), nNeed) << s.cx << "x" << s.cy;
        EXPECT_LE(surface.GetReservedPixels(), 2 * nNeed) << s.cx << "x" << s.cy;
        if (nNeed > 0) {
            EXPECT_EQ(surface.GetPixel(s.cx - 1, s.cy - 1), kWhite) << s.cx << "x" << s.cy;
        }
    }
}

}  // namespace
