// Each mix mode against its boolean meaning, and every ellipse pixel
// combined exactly once.
#include <gtest/gtest.h>

#include <array>

#include "EllipseReference.h"
#include "TestSurface.h"

namespace {

// Colours are COLORREF values, with red in the lowest byte and blue in the third: kRed is
// 0x000000FF and kBlue is 0x00FF0000.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct ModeCase {
    int mode;
    const char* name;
    // Works on all 32 bits, so a mode that inverts also sets the top byte; expected() cuts that
    // byte off before comparing.
    DWORD (*meaning)(DWORD pen, DWORD dest);
};

// Each lambda captures nothing, which is what lets it convert to the plain function pointer in
// ModeCase. The operands are named p for the pen or brush colour and d for the pixel already
// there.
const ModeCase kModes[] = {
    {R2_BLACK, "Black", [](DWORD, DWORD) { return DWORD(0); }},
    {R2_NOTMERGEPEN, "NotMergePen", [](DWORD p, DWORD d) { return ~(p | d); }},
    {R2_MASKNOTPEN, "MaskNotPen", [](DWORD p, DWORD d) { return ~p & d; }},
    {R2_NOTCOPYPEN, "NotCopyPen", [](DWORD p, DWORD) { return ~p; }},
    {R2_MASKPENNOT, "MaskPenNot", [](DWORD p, DWORD d) { return p & ~d; }},
    {R2_NOT, "Not", [](DWORD, DWORD d) { return ~d; }},
    {R2_XORPEN, "XorPen", [](DWORD p, DWORD d) { return p ^ d; }},
    {R2_NOTMASKPEN, "NotMaskPen", [](DWORD p, DWORD d) { return ~(p & d); }},
    {R2_MASKPEN, "MaskPen", [](DWORD p, DWORD d) { return p & d; }},
    {R2_NOTXORPEN, "NotXorPen", [](DWORD p, DWORD d) { return ~(p ^ d); }},
    {R2_NOP, "Nop", [](DWORD, DWORD d) { return d; }},
    {R2_MERGENOTPEN, "MergeNotPen", [](DWORD p, DWORD d) { return ~p | d; }},
    {R2_COPYPEN, "CopyPen", [](DWORD p, DWORD) { return p; }},
    {R2_MERGEPENNOT, "MergePenNot", [](DWORD p, DWORD d) { return p | ~d; }},
    {R2_MERGEPEN, "MergePen", [](DWORD p, DWORD d) { return p | d; }},
    {R2_WHITE, "White", [](DWORD, DWORD) { return ~DWORD(0); }},
};

// Keeps the three colour bytes only. For R2_NOT on red, ~0x000000FF is 0xFFFFFF00, and the mask
// leaves 0x00FFFF00, the COLORREF that at() can return.
COLORREF expected(const ModeCase& c, COLORREF pen, COLORREF dest) { return c.meaning(pen, dest) & 0x00FFFFFFu; }

class MixMode : public ::testing::TestWithParam<ModeCase> {};

// A 3x3 ellipse covers its whole square: eight border pixels around one
// inside pixel, so one drawing shows the mode applied to both pen and brush.
TEST_P(MixMode, CombinesPenAndBrushWithTheDestinationByItsMeaning) {
    // Brush colour first, then destination. The first pair's red bytes, 0x12 and 0xF0, contain all
    // four combinations of a pen bit and a destination bit, so no two modes agree on them: and
    // gives 0x10, or gives 0xF2, xor gives 0xE2. The black pen on the border tests only the half
    // of each mode where the pen bit is 0.
    const std::array<std::pair<COLORREF, COLORREF>, 4> pairs{{
        {RGB(0x12, 0x34, 0x56), RGB(0xF0, 0x0F, 0x5A)},
        {kRed, kBlue},
        {kWhite, RGB(0x80, 0x01, 0xFE)},
        {RGB(0xA5, 0x5A, 0x3C), kBlack},
    }};
    for (const auto& [brushColour, dest] : pairs) {
        // A new surface for each pair, because most modes read the destination and must find it
        // unmixed.
        TestSurface surface(3, 3, dest);
        CBrush brush;
        brush.CreateSolidBrush(brushColour);
        surface.dc().SelectObject(&brush);
        surface.dc().SetROP2(GetParam().mode);
        ASSERT_TRUE(surface.dc().Ellipse(0, 0, 3, 3));
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // The centre is the one pixel the brush fills; the other eight take the DC's black
                // pen.
                const bool centre = x == 1 && y == 1;
                EXPECT_EQ(surface.at(x, y), expected(GetParam(), centre ? brushColour : kBlack, dest))
                    << "at " << x << "," << y;
                // The top byte must stay 0xFF in every mode. R2_BLACK or R2_NOT applied to the
                // whole 32-bit pixel would clear it, and at() would not show that.
                EXPECT_EQ(surface.raw(x, y) >> 24, 0xFFu);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllSixteen, MixMode, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

// With NOTXOR on white, one combination gives the brush colour and the pen's
// black; a second combination of any pixel would turn it back to white.
class CombinedOnce : public ::testing::TestWithParam<std::array<int, 2>> {};

// In the red byte, ~(0x3C ^ 0xFF) is 0x3C after one combination, and ~(0x3C ^ 0x3C) is 0xFF after
// two, so a pixel visited twice shows up as white.
TEST_P(CombinedOnce, NotXorOnWhiteLeavesExactlyTheColours) {
    const auto [w, h] = GetParam();
    constexpr COLORREF kColour = RGB(0x3C, 0x99, 0xE1);
    // Leaves two white pixels on each side of the ellipse, so that drawing outside its rectangle
    // is caught as well.
    TestSurface surface(w + 4, h + 4);
    CBrush brush;
    brush.CreateSolidBrush(kColour);
    surface.dc().SelectObject(&brush);
    surface.dc().SetROP2(R2_NOTXORPEN);
    ASSERT_TRUE(surface.dc().Ellipse(2, 2, 2 + w, 2 + h));
    const EllipseRect rect{2, 2, 2 + w, 2 + h};
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const EllipsePart part = ellipsePart(rect, x, y);
            // Outside pixels must still be white, which no single combination with the black pen
            // or this brush colour would leave.
            const COLORREF want = part == EllipsePart::Inside ? kColour : part == EllipsePart::Border ? kBlack : kWhite;
            ASSERT_EQ(surface.at(x, y), want) << "at " << x << "," << y;
        }
    }
}

// Even and odd sides, wide and tall. In a shape drawn by mirroring, an odd side has a middle row
// or column that is its own mirror image, where a pixel is easily combined twice.
INSTANTIATE_TEST_SUITE_P(Sizes, CombinedOnce,
                         ::testing::Values(std::array<int, 2>{50, 50}, std::array<int, 2>{1, 1},
                                           std::array<int, 2>{2, 2}, std::array<int, 2>{7, 5},
                                           std::array<int, 2>{4, 11}));

// The brush colours in the order in which they are drawn.
struct Layering {
    COLORREF first;
    COLORREF second;
};

class NotXorLayering : public ::testing::TestWithParam<Layering> {};

// Red ^ blue is 0x00FF00FF, and its complement within the colour bytes is 0x0000FF00, green. Xor
// is symmetric, so both orders must agree.
TEST_P(NotXorLayering, RedAndBlueGiveGreenInEitherOrder) {
    TestSurface surface(12, 12);
    CBrush first;
    CBrush second;
    first.CreateSolidBrush(GetParam().first);
    second.CreateSolidBrush(GetParam().second);
    surface.dc().SelectObject(&first);
    // Drawn in the mode a new DC starts with, which must leave the plain brush colour for the
    // second ellipse to combine with.
    ASSERT_TRUE(surface.dc().Ellipse(1, 1, 11, 11));
    surface.dc().SelectObject(&second);
    surface.dc().SetROP2(R2_NOTXORPEN);
    ASSERT_TRUE(surface.dc().Ellipse(1, 1, 11, 11));
    const EllipseRect rect{1, 1, 11, 11};
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Border pixels are left out: there black meets black, and ~(0 ^ 0) gives white
            // instead of green.
            if (ellipsePart(rect, x, y) == EllipsePart::Inside) {
                ASSERT_EQ(surface.at(x, y), kGreen) << "at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, NotXorLayering, ::testing::Values(Layering{kRed, kBlue}, Layering{kBlue, kRed}));

TEST(CopyPen, LaterEllipseCoversEarlier) {
    TestSurface surface(20, 16);
    CBrush red;
    CBrush blue;
    red.CreateSolidBrush(kRed);
    blue.CreateSolidBrush(kBlue);
    // The two rectangles share columns 6 to 12 and rows 3 to 12, so each ellipse has parts of its
    // own and parts in common with the other.
    const EllipseRect early{1, 1, 13, 13};
    const EllipseRect late{6, 3, 19, 15};
    surface.dc().SelectObject(&red);
    surface.dc().Ellipse(int(early.left), int(early.top), int(early.right), int(early.bottom));
    surface.dc().SelectObject(&blue);
    surface.dc().Ellipse(int(late.left), int(late.top), int(late.right), int(late.bottom));
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const EllipsePart top = ellipsePart(late, x, y);
            const EllipsePart below = ellipsePart(early, x, y);
            // The later ellipse decides wherever it has a border or inside pixel. In the corners
            // of its rectangle it is Outside, and the earlier one must show through there.
            const EllipsePart shown = top != EllipsePart::Outside ? top : below;
            const COLORREF fill = top != EllipsePart::Outside ? kBlue : kRed;
            const COLORREF want = shown == EllipsePart::Inside ? fill : shown == EllipsePart::Border ? kBlack : kWhite;
            ASSERT_EQ(surface.at(x, y), want) << "at " << x << "," << y;
        }
    }
}

}  // namespace
