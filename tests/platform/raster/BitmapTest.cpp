// Bitmap creation, its refusals, and DCs with nothing usable to draw on.
#include <gtest/gtest.h>

#include <climits>

#include "platform/raster/Dc.h"

namespace {

struct BadSize {
    const char* name;
    int width;
    int height;
};

class BitmapRefused : public ::testing::TestWithParam<BadSize> {};

TEST_P(BitmapRefused, LeavesTheObjectEmpty) {
    CBitmap bitmap;
    // A null DC is no reason to refuse, as the 3 by 2 bitmap in BitmapTwice shows, so the size
    // alone causes the failure.
    EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, GetParam().width, GetParam().height));
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    EXPECT_EQ(bitmap.GetWidth(), 0);
    EXPECT_EQ(bitmap.GetHeight(), 0);
}

// TooManyPixels is 32768 by 16384, or 2^29 pixels. That count still fits an int, so checking for
// positive sides and int overflow would not refuse it; a limit on the size must. INT_MAX squared
// does overflow an int.
INSTANTIATE_TEST_SUITE_P(Sizes, BitmapRefused,
                         ::testing::Values(BadSize{"ZeroWidth", 0, 5}, BadSize{"ZeroHeight", 5, 0},
                                           BadSize{"NegativeWidth", -4, 5}, BadSize{"NegativeHeight", 5, -4},
                                           BadSize{"MinimumInts", INT_MIN, INT_MIN},
                                           BadSize{"MaximumInts", INT_MAX, INT_MAX},
                                           BadSize{"TooManyPixels", 1 << 15, 1 << 14}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GoodSize {
    int width;
    int height;
};

class BitmapCreated : public ::testing::TestWithParam<GoodSize> {};

TEST_P(BitmapCreated, HasItsSizeAndStartsBlackInAMemoryDc) {
    const auto [w, h] = GetParam();
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, w, h));
    EXPECT_EQ(bitmap.GetWidth(), w);
    EXPECT_EQ(bitmap.GetHeight(), h);
    CBitmap* old = dc.SelectObject(&bitmap);
    // First, last and middle pixel; in the 1 by 1 bitmap all three are (0, 0).
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w - 1, h - 1}, std::pair{w / 2, h / 2}}) {
        EXPECT_EQ(dc.GetPixel(x, y), RGB(0, 0, 0));
    }
    // Valid coordinates end at w - 1 and h - 1. CLR_INVALID keeps a pixel outside apart from a
    // black one.
    EXPECT_EQ(dc.GetPixel(w, 0), CLR_INVALID);
    EXPECT_EQ(dc.GetPixel(0, h), CLR_INVALID);
    EXPECT_EQ(dc.GetPixel(-1, 0), CLR_INVALID);
    // bitmap is declared after dc and so destroyed first; selecting the old one back means it is
    // no longer in use by then.
    dc.SelectObject(old);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BitmapCreated,
                         ::testing::Values(GoodSize{1, 1}, GoodSize{7, 3}, GoodSize{1, 400}, GoodSize{1600, 1200}));

TEST(BitmapTwice, ASecondCreateIsRefusedAndKeepsTheFirst) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 3, 2));
    EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, 8, 8));
    // The width is neither 8 nor 0, so the refused call has neither replaced nor emptied the
    // bitmap.
    EXPECT_EQ(bitmap.GetWidth(), 3);
}

TEST(NothingToDrawOn, AnEmptyCdcDrawsNothingAndAnswersEmpty) {
    // dc never gets a surface, while other has its default bitmap, so the failed copies between
    // them come from dc, once as destination and once as source.
    CDC dc;
    CDC other;
    ASSERT_TRUE(other.CreateCompatibleDC(nullptr));
    EXPECT_FALSE(dc.Ellipse(0, 0, 10, 10));
    EXPECT_FALSE(dc.BitBlt(0, 0, 4, 4, nullptr, 0, 0, WHITENESS));
    EXPECT_FALSE(dc.BitBlt(0, 0, 4, 4, &other, 0, 0, SRCCOPY));
    EXPECT_FALSE(other.BitBlt(0, 0, 1, 1, &dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 0);
    // SetROP2 normally returns the previous mode, and modes start at 1, so 0 can only mean
    // failure.
    EXPECT_EQ(dc.SetROP2(R2_XORPEN), 0);
    EXPECT_FALSE(dc.DeleteDC());
}

TEST(NothingToDrawOn, ABitmapDeletedWhileSelectedLeavesTheDcDrawingNothing) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 8, 8));
    CBitmap* old = dc.SelectObject(&bitmap);
    // Deleting succeeds although the bitmap is selected. The DC still names it as its selection,
    // as the later SelectObject returns it, but has no pixels until the old bitmap is back.
    ASSERT_TRUE(bitmap.DeleteObject());
    EXPECT_FALSE(dc.Ellipse(0, 0, 8, 8));
    EXPECT_FALSE(dc.BitBlt(0, 0, 8, 8, nullptr, 0, 0, WHITENESS));
    EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);
    EXPECT_EQ(dc.SelectObject(old), &bitmap);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0));
}

TEST(NothingToDrawOn, TheDefaultBitmapTakesOnlyItsOnePixel) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBrush brush;
    brush.CreateSolidBrush(RGB(0, 200, 0));
    dc.SelectObject(&brush);
    // The ellipse reaches far past the one pixel on each side, so (0, 0) lies in its interior and
    // takes the brush colour, not the border's.
    EXPECT_TRUE(dc.Ellipse(-20, -20, 30, 30));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 200, 0));
    EXPECT_EQ(dc.GetPixel(1, 0), CLR_INVALID);
}

}  // namespace
