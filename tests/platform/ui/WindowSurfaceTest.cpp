// A window's pixel buffer: how much of a client area it keeps, that the
// memory it holds follows the client area down as well as up, and pixels
// that the window system lends it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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

namespace {

// Lent pixels inside a wider buffer, as a backing store holds a widget's:
// the surface draws only there, whitens them the first time, and goes back
// to white pixels of its own when it is opened without them.
TEST(WindowSurfaceTest, DrawsOnLentPixelsAndGoesBackToItsOwn) {
    constexpr std::uint32_t kStale = 0xFF123456u;
    constexpr int kStride = 16;
    std::vector<std::uint32_t> store(std::size_t(kStride) * 8, kStale);
    const Surface lent{store.data() + kStride + 2, 10, 6, kStride};  // at (2, 1)
    CWindowSurface surface;
    surface.Open(10, 6);
    surface.Close();
    EXPECT_FALSE(surface.IsFresh());

    CDC* pDC = surface.OpenOn(lent);
    EXPECT_TRUE(surface.IsFresh()) << "the picture is new";
    EXPECT_TRUE(surface.IsOn(lent));
    pDC->BitBlt(9, 5, 4, 4, nullptr, 0, 0, BLACKNESS);
    surface.Close();
    EXPECT_EQ(surface.GetChangedRects(), (std::vector<RECT>{{0, 0, 10, 6}})) << "whitened: all of it shows anew";
    EXPECT_EQ(surface.GetPixel(0, 0), kWhite);
    EXPECT_EQ(surface.GetPixel(9, 5), kBlack);
    EXPECT_EQ(store[std::size_t(6) * kStride + 11], 0xFF000000u) << "(9, 5) of the lent pixels";
    EXPECT_EQ(store[std::size_t(6) * kStride + 12], kStale) << "right of the lent pixels";
    EXPECT_EQ(store[std::size_t(7) * kStride + 11], kStale) << "below the lent pixels";
    EXPECT_EQ(store[1], kStale) << "above the lent pixels";
    EXPECT_EQ(surface.GetReservedPixels(), 0u) << "its own block given back";

    pDC = surface.OpenOn(lent);
    EXPECT_FALSE(surface.IsFresh());
    pDC->BitBlt(0, 0, 1, 1, nullptr, 0, 0, BLACKNESS);
    surface.Close();
    EXPECT_EQ(surface.GetChangedRects(), (std::vector<RECT>{{0, 0, 1, 1}}));
    EXPECT_EQ(surface.GetPixel(9, 5), kBlack) << "kept from the open before";

    surface.Open(10, 6);
    EXPECT_TRUE(surface.IsFresh()) << "its own pixels again";
    EXPECT_FALSE(surface.IsOn(lent));
    surface.Close();
    EXPECT_EQ(surface.GetPixel(9, 5), kWhite);
    EXPECT_EQ(surface.GetStride(), 10);
}

}  // namespace
