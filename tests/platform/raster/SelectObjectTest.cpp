// SelectObject hands back what was selected, and selecting it back restores it.
#include <gtest/gtest.h>

#include "TestSurface.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Asks the brush itself, so that a returned pointer can be checked by its colour too.
COLORREF brushColour(const CBrush* brush) {
    LOGBRUSH log;
    EXPECT_NE(brush->GetLogBrush(&log), 0);
    return log.lbColor;
}

// The inside colour the DC draws now, from a 3x3 ellipse's centre.
COLORREF insideColour(CDC& dc) {
    // Blackens the square first, so the centre cannot still hold the colour of an earlier call.
    dc.BitBlt(0, 0, 3, 3, nullptr, 0, 0, BLACKNESS);
    dc.Ellipse(0, 0, 3, 3);
    return dc.GetPixel(1, 1);
}

TEST(SelectBrush, ReturnsThePreviousBrushStartingWithAWhiteDefault) {
    TestSurface surface(3, 3);
    CDC& dc = surface.dc();
    CBrush red;
    CBrush blue;
    red.CreateSolidBrush(RGB(255, 0, 0));
    blue.CreateSolidBrush(RGB(0, 0, 255));

    // The first selection returns the DC's own default brush, the only way here to get hold of it
    // for selecting it back.
    CBrush* original = dc.SelectObject(&red);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(brushColour(original), kWhite);
    EXPECT_EQ(insideColour(dc), RGB(255, 0, 0));
    // Compares addresses: the DC must hand back the caller's own object, not an equal one.
    EXPECT_EQ(dc.SelectObject(&blue), &red);
    EXPECT_EQ(insideColour(dc), RGB(0, 0, 255));
    EXPECT_EQ(dc.SelectObject(original), &blue);
    EXPECT_EQ(insideColour(dc), kWhite);
}

TEST(SelectBrush, AnEmptyBrushIsRefusedAndTheSelectionKept) {
    TestSurface surface(3, 3);
    CBrush red;
    CBrush empty;
    red.CreateSolidBrush(RGB(255, 0, 0));
    surface.dc().SelectObject(&red);
    // A null return means refusal; the drawing below shows that red is still in use.
    EXPECT_EQ(surface.dc().SelectObject(&empty), nullptr);
    EXPECT_EQ(insideColour(surface.dc()), RGB(255, 0, 0));
}

TEST(SelectBitmap, ReturnsTheDefaultBitmapThenTheOneSelected) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap first;
    CBitmap second;
    ASSERT_TRUE(first.CreateCompatibleBitmap(&dc, 4, 3));
    ASSERT_TRUE(second.CreateCompatibleBitmap(&dc, 2, 5));

    CBitmap* original = dc.SelectObject(&first);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->GetWidth(), 1);
    EXPECT_EQ(original->GetHeight(), 1);
    // Whitens all of the first bitmap, so that it can be told from the second and recognised when
    // it is selected again.
    dc.BitBlt(0, 0, 4, 3, nullptr, 0, 0, WHITENESS);
    EXPECT_EQ(dc.SelectObject(&second), &first);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0));  // the new bitmap, still black
    EXPECT_EQ(dc.GetPixel(2, 0), CLR_INVALID);   // beyond its width of 2
    EXPECT_EQ(dc.SelectObject(&first), &second);
    // The last pixel of the 4x3 bitmap is still white: its pixels stay with it while another
    // bitmap is selected.
    EXPECT_EQ(dc.GetPixel(3, 2), kWhite);
    EXPECT_EQ(dc.SelectObject(original), &first);
    // Column 1 lies outside the 1x1 default, so an invalid colour shows that the default is back.
    EXPECT_EQ(dc.GetPixel(1, 0), CLR_INVALID);
}

TEST(SelectBitmap, TheOldBitmapKeptThroughItsBaseGoesBack) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 5, 5));
    // The cast picks the overload for the base class, which must find out by itself that the
    // object is a bitmap.
    CGdiObject* old = dc.SelectObject(static_cast<CGdiObject*>(&bitmap));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(dc.GetPixel(4, 4), RGB(0, 0, 0));
    EXPECT_EQ(dc.SelectObject(old), &bitmap);
    // The same pixel was readable while the 5x5 bitmap was selected, so the DC has really let go
    // of it.
    EXPECT_EQ(dc.GetPixel(4, 4), CLR_INVALID);
}

TEST(SelectBitmap, RefusedOnASurfaceDcAndForAnEmptyBitmap) {
    TestSurface surface(3, 3);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&surface.dc(), 2, 2));
    // The bitmap is a valid one, so the refusal comes from the kind of DC.
    EXPECT_EQ(surface.dc().SelectObject(&bitmap), nullptr);

    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&surface.dc()));
    CBitmap empty;
    EXPECT_EQ(memory.SelectObject(&empty), nullptr);
    EXPECT_EQ(memory.GetPixel(0, 0), RGB(0, 0, 0));  // still the 1x1 default
    EXPECT_EQ(memory.GetPixel(1, 0), CLR_INVALID);
}

TEST(SelectBase, AnObjectThatIsNeitherBrushNorBitmapIsRefused) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CGdiObject plain;
    // The handle belongs to a real brush, yet a plain CGdiObject holding it must still be refused.
    plain.Attach(CreateSolidBrush(RGB(1, 2, 3)));
    EXPECT_EQ(dc.SelectObject(&plain), nullptr);
}

}  // namespace
