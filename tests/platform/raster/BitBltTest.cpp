// Rectangle fills and copies, clipped to both surfaces.
#include <gtest/gtest.h>

#include <vector>

#include "TestSurface.h"

namespace {

// The colour of untouched pixels. No source pixel shares it: a marker's red is 7x + 1, which is
// never 10 for x from 0 to 7.
constexpr COLORREF kGround = RGB(10, 20, 30);

// A colour unique to each pixel, so a copy shows where every pixel came from.
COLORREF marker(int x, int y) { return RGB(BYTE(x * 7 + 1), BYTE(y * 11 + 2), BYTE(x + y)); }

struct Rect {
    int x;
    int y;
    int w;
    int h;
};

// Right and bottom edges are exclusive, and a negative size contains nothing: {5, 5, -3, -3} would
// need x >= 5 and x < 2 at once.
bool contains(const Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

struct FillCase {
    const char* name;
    DWORD rop;
    Rect rect;
};

class BitBltFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(BitBltFill, SetsTheVisiblePartOfTheRectangleOnly) {
    const FillCase& c = GetParam();
    TestSurface surface(9, 7, kGround);
    // Fills read no source, so null is accepted. The call also succeeds when nothing is visible,
    // as with a rectangle off the surface or one of negative size.
    EXPECT_TRUE(surface.dc().BitBlt(c.rect.x, c.rect.y, c.rect.w, c.rect.h, nullptr, 0, 0, c.rop));
    // The table holds two operations, so whatever is not WHITENESS must paint black.
    const COLORREF colour = c.rop == WHITENESS ? RGB(255, 255, 255) : RGB(0, 0, 0);
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            ASSERT_EQ(surface.at(x, y), contains(c.rect, x, y) ? colour : kGround) << "at " << x << "," << y;
        }
    }
    // The loop reads only pixels within width and height; a write past the end of a row would go
    // unnoticed there.
    EXPECT_TRUE(surface.paddingUntouched());
}

// On the 9 by 7 surface, WhiteLeftTop {-3, -2, 6, 5} leaves columns 0 to 2 of rows 0 to 2 to be
// filled, and WhiteOutside starts at column 9, the first one beyond the edge.
INSTANTIATE_TEST_SUITE_P(Rects, BitBltFill,
                         ::testing::Values(FillCase{"WhiteInside", WHITENESS, {2, 1, 4, 3}},
                                           FillCase{"WhiteLeftTop", WHITENESS, {-3, -2, 6, 5}},
                                           FillCase{"WhiteRightBottom", WHITENESS, {5, 4, 10, 10}},
                                           FillCase{"WhiteCovering", WHITENESS, {-5, -5, 30, 30}},
                                           FillCase{"WhiteOutside", WHITENESS, {9, 0, 4, 4}},
                                           FillCase{"WhiteNegativeSize", WHITENESS, {5, 5, -3, -3}},
                                           FillCase{"BlackInside", BLACKNESS, {1, 2, 5, 4}},
                                           FillCase{"BlackClipped", BLACKNESS, {-1, 3, 20, 20}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The size in dest serves both sides; the source gives only its top left corner, which may be
// negative or past the end.
struct CopyCase {
    const char* name;
    Rect dest;
    int xSrc;
    int ySrc;
};

class BitBltCopy : public ::testing::TestWithParam<CopyCase> {
protected:
    static constexpr int kSrcW = 8;
    static constexpr int kSrcH = 6;

    BitBltCopy() {
        source.resize(std::size_t(kSrcW * kSrcH));
        for (int y = 0; y < kSrcH; ++y) {
            for (int x = 0; x < kSrcW; ++x) {
                const COLORREF c = marker(x, y);
                // Surface pixels hold red in bits 16 to 23 and blue lowest, the reverse of a
                // COLORREF, so the channels are repacked. marker(1, 0) is RGB(8, 2, 1) and becomes
                // 0xFF080201.
                source[std::size_t(y * kSrcW + x)] = 0xFF000000u | (std::uint32_t(GetRValue(c)) << 16) |
                                                     (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
            }
        }
        EXPECT_TRUE(sourceDc.AttachSurface(source.data(), kSrcW, kSrcH, kSrcW * 4, SIZE{800, 600}));
    }

    // Declared before sourceDc, so the pixels are destroyed after the DC attached to them.
    std::vector<std::uint32_t> source;
    CDC sourceDc;
};

TEST_P(BitBltCopy, CopiesWhereBothSourceAndDestinationExist) {
    const CopyCase& c = GetParam();
    TestSurface surface(9, 7, kGround);
    EXPECT_TRUE(surface.dc().BitBlt(c.dest.x, c.dest.y, c.dest.w, c.dest.h, &sourceDc, c.xSrc, c.ySrc, SRCCOPY));
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            // Maps a destination pixel back to its source. For SourceLeftTop, with dest at (1, 1)
            // and source at (-3, -2), pixel (4, 3) gives (0, 0); pixels left of column 4 or above
            // row 3 have no source and keep the ground. Clipping the source must therefore shift
            // the destination by the same amount.
            const int sx = x - c.dest.x + c.xSrc;
            const int sy = y - c.dest.y + c.ySrc;
            const bool copied = contains(c.dest, x, y) && sx >= 0 && sy >= 0 && sx < kSrcW && sy < kSrcH;
            ASSERT_EQ(surface.at(x, y), copied ? marker(sx, sy) : kGround) << "at " << x << "," << y;
        }
    }
    EXPECT_TRUE(surface.paddingUntouched());
}

// BothClipped cuts on both sides: sx = x - 1 and sy = y - 4, so columns 1 to 8 of rows 5 and 6
// receive source columns 0 to 7 of rows 1 and 2.
INSTANTIATE_TEST_SUITE_P(Rects, BitBltCopy,
                         ::testing::Values(CopyCase{"Whole", {0, 0, 8, 6}, 0, 0}, CopyCase{"Part", {3, 2, 3, 2}, 4, 1},
                                           CopyCase{"DestLeftTop", {-2, -1, 6, 5}, 0, 0},
                                           CopyCase{"DestRightBottom", {6, 4, 8, 6}, 0, 0},
                                           CopyCase{"SourceLeftTop", {1, 1, 8, 6}, -3, -2},
                                           CopyCase{"SourceRightBottom", {0, 0, 8, 6}, 5, 4},
                                           CopyCase{"BothClipped", {-1, 5, 12, 12}, -2, 1},
                                           CopyCase{"SourceOutside", {0, 0, 5, 5}, 8, 0},
                                           CopyCase{"DestOutside", {-5, 0, 5, 5}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BitBltSelf, OverlappingCopyWithinOneSurfaceMovesTheOriginalPixels) {
    struct Shift {
        int dx;
        int dy;
    };
    // The shifts cover each pairing of signs. Source and destination overlap, so a copy that runs
    // in one fixed direction would overwrite some pixels before reading them.
    for (const Shift s : {Shift{2, 1}, Shift{-2, -1}, Shift{1, -2}, Shift{-1, 2}}) {
        TestSurface surface(9, 7);
        std::vector<COLORREF> before;
        CBrush brush;
        // The hatched ellipse gives the surface a pattern; on a plain colour a misplaced copy
        // would look right.
        brush.CreateHatchBrush(HS_DIAGCROSS, RGB(200, 0, 0));
        surface.dc().SelectObject(&brush);
        surface.dc().Ellipse(-3, -2, 12, 9);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 9; ++x) before.push_back(surface.at(x, y));
        }
        // Moved right or down by 2 this still fits the 9 by 7 surface, but a shift of -2 puts its
        // first column or row at -1, so clipping and overlap are tested together.
        const Rect r{1, 1, 6, 4};
        ASSERT_TRUE(surface.dc().BitBlt(r.x + s.dx, r.y + s.dy, r.w, r.h, &surface.dc(), r.x, r.y, SRCCOPY));
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 9; ++x) {
                const Rect moved{r.x + s.dx, r.y + s.dy, r.w, r.h};
                // For shift (2, 1), pixel (3, 2) must hold what (1, 1) held before the copy.
                // Pixels outside the moved rectangle keep their own value, including the part of r
                // that it no longer covers.
                const int sx = contains(moved, x, y) ? x - s.dx : x;
                const int sy = contains(moved, x, y) ? y - s.dy : y;
                ASSERT_EQ(surface.at(x, y), before[std::size_t(sy * 9 + sx)])
                    << "at " << x << "," << y << " shift " << s.dx << "," << s.dy;
            }
        }
    }
}

TEST(BitBltMemory, DrawingOffScreenThenCopyingShowsTheDrawing) {
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, 6, 5));
    // A new memory DC has a bitmap of just one pixel, so a larger one must be selected before
    // drawing.
    memory.SelectObject(&bitmap);
    ASSERT_TRUE(memory.BitBlt(0, 0, 6, 5, nullptr, 0, 0, WHITENESS));
    ASSERT_TRUE(memory.BitBlt(2, 1, 3, 3, nullptr, 0, 0, BLACKNESS));
    TestSurface window(6, 5, kGround);
    ASSERT_TRUE(window.dc().BitBlt(0, 0, 6, 5, &memory, 0, 0, SRCCOPY));
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            // This compares the copy with its source; the next check pins the actual colours, so
            // that the same error in both cannot pass.
            ASSERT_EQ(window.at(x, y), memory.GetPixel(x, y));
            ASSERT_EQ(window.at(x, y), contains(Rect{2, 1, 3, 3}, x, y) ? RGB(0, 0, 0) : RGB(255, 255, 255));
        }
    }
}

TEST(BitBltRefused, WithoutSourceOrWithAnUnknownOperation) {
    TestSurface surface(4, 4, kGround);
    CDC empty;
    // SRCCOPY needs pixels to read, so it is refused for a null source as well as for a DC without
    // a surface. A refusal must also leave the destination as it was, which the loop below
    // confirms.
    EXPECT_FALSE(surface.dc().BitBlt(0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(surface.dc().BitBlt(0, 0, 4, 4, &empty, 0, 0, SRCCOPY));
    EXPECT_FALSE(surface.dc().BitBlt(0, 0, 4, 4, nullptr, 0, 0, 0x00123456));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) ASSERT_EQ(surface.at(x, y), kGround);
    }
}

}  // namespace
