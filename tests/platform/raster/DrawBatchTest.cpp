// A memory DC puts its drawing off until its pixels are read, then draws
// it band by band on several threads. What it shows must be what drawing
// each operation at once shows, to the bit, however it is read.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <tuple>

#include "TestSurface.h"
#include "platform/raster/Box.h"
#include "platform/raster/RectUnion.h"

namespace {

constexpr COLORREF kGround = RGB(10, 20, 30);

// Large enough for several threads and many bands; not a multiple of 8
// high, so the last band is short.
constexpr int kWidth = 1700;
constexpr int kHeight = 1403;

// Brushes of every kind: solid, and hatches whose phase shows whether a
// band starts its pattern at the right row.
struct Brushes {
    Brushes() {
        solid.CreateSolidBrush(RGB(200, 40, 90));
        dark.CreateSolidBrush(RGB(5, 60, 20));
        cross.CreateHatchBrush(HS_DIAGCROSS, RGB(255, 255, 255));
        lines.CreateHatchBrush(HS_HORIZONTAL, RGB(0, 0, 255));
    }
    CBrush solid;
    CBrush dark;
    CBrush cross;
    CBrush lines;
};

// Fills and ellipses at random, many across band edges and off the sides,
// in the mix modes and background modes the field uses and a few others,
// on a width x height picture whitened first down to row groundRows.
void drawScene(CDC& dc, Brushes& brushes, unsigned seed, int width = kWidth, int height = kHeight,
               int groundRows = kHeight) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(-80, width + 20);
    std::uniform_int_distribution<int> y(-80, height + 20);
    std::uniform_int_distribution<int> size(1, 120);
    std::uniform_int_distribution<int> pick(0, 3);
    CBrush* kinds[] = {&brushes.solid, &brushes.dark, &brushes.cross, &brushes.lines};
    const int modes[] = {R2_COPYPEN, R2_NOTXORPEN, R2_XORPEN, R2_MASKPEN};
    CBrush* pOld = dc.SelectObject(&brushes.solid);
    dc.BitBlt(0, 0, width, groundRows, nullptr, 0, 0, WHITENESS);
    for (int i = 0; i < 3000; ++i) {
        dc.SelectObject(kinds[pick(random)]);
        dc.SetROP2(modes[pick(random)]);
        dc.SetBkMode(pick(random) < 2 ? TRANSPARENT : OPAQUE);
        dc.SetBkColor(RGB(BYTE(i), 128, BYTE(255 - i)));
        const int left = x(random);
        const int top = y(random);
        if (i % 500 == 499) {
            dc.BitBlt(left, top, 4 * size(random), 3 * size(random), nullptr, 0, 0, BLACKNESS);
        } else {
            dc.Ellipse(left, top, left + size(random), top + size(random));
        }
    }
    dc.SelectObject(pOld);
}

void expectSamePixels(const TestSurface& got, const TestSurface& want) {
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            ASSERT_EQ(got.raw(x, y), want.raw(x, y)) << "at " << x << "," << y;
        }
    }
    EXPECT_TRUE(got.paddingUntouched());
}

struct MemoryDc {
    explicit MemoryDc(int width = kWidth, int height = kHeight) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
    }
    // The bitmap outlives the DC that it is selected into: deleting the DC
    // may still draw what waits onto it.
    CBitmap bitmap;
    CDC dc;
};

TEST(DrawBatch, ACopiedSceneIsTheSceneDrawnAtOnce) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        Brushes brushes;
        TestSurface direct(kWidth, kHeight, kGround);
        drawScene(direct.dc(), brushes, seed);

        MemoryDc memory;
        drawScene(memory.dc, brushes, seed);
        TestSurface copied(kWidth, kHeight, kGround);
        ASSERT_TRUE(copied.dc().BitBlt(0, 0, kWidth, kHeight, &memory.dc, 0, 0, SRCCOPY));
        expectSamePixels(copied, direct);
    }
}

// A picture larger than the cache is drawn band by band in buffers that
// the cache keeps, fresh wherever the whitening painted the band over
// first, and from the bitmap's pixels below it; both come out as drawn at
// once.
TEST(DrawBatch, ASceneLargerThanTheCacheIsTheSceneDrawnAtOnce) {
    constexpr int kLargeWidth = 3301;
    constexpr int kLargeHeight = 2803;  // 37 MB, past any core complex's cache
    constexpr int kGroundRows = kLargeHeight - 301;
    Brushes brushes;
    TestSurface direct(kLargeWidth, kLargeHeight, RGB(0, 0, 0));
    drawScene(direct.dc(), brushes, 8, kLargeWidth, kLargeHeight, kGroundRows);

    MemoryDc memory(kLargeWidth, kLargeHeight);
    memory.dc.BitBlt(0, 0, kLargeWidth, kLargeHeight, nullptr, 0, 0, BLACKNESS);
    ASSERT_EQ(memory.dc.GetPixel(0, kLargeHeight - 1), RGB(0, 0, 0));  // drawn before the scene starts
    drawScene(memory.dc, brushes, 8, kLargeWidth, kLargeHeight, kGroundRows);
    TestSurface copied(kLargeWidth, kLargeHeight, kGround);
    ASSERT_TRUE(copied.dc().BitBlt(0, 0, kLargeWidth, kLargeHeight, &memory.dc, 0, 0, SRCCOPY));
    expectSamePixels(copied, direct);
    // The first copy may only have shown the bands; a second one finds
    // them all the same.
    TestSurface again(kLargeWidth, kLargeHeight, kGround);
    ASSERT_TRUE(again.dc().BitBlt(0, 0, kLargeWidth, kLargeHeight, &memory.dc, 0, 0, SRCCOPY));
    expectSamePixels(again, direct);
}

// A copy from part of the memory DC to an offset of the target, partly
// off both, takes the same pixels as from a surface drawn at once.
TEST(DrawBatch, APartialCopyTakesTheSamePixels) {
    Brushes brushes;
    TestSurface source(kWidth, kHeight, kGround);
    drawScene(source.dc(), brushes, 7);
    TestSurface want(kWidth, kHeight, kGround);
    ASSERT_TRUE(want.dc().BitBlt(-30, 45, kWidth, 900, &source.dc(), 17, 333, SRCCOPY));

    MemoryDc memory;
    drawScene(memory.dc, brushes, 7);
    TestSurface got(kWidth, kHeight, kGround);
    ASSERT_TRUE(got.dc().BitBlt(-30, 45, kWidth, 900, &memory.dc, 17, 333, SRCCOPY));
    expectSamePixels(got, want);
}

// Every other way of reading the pixels sees all the drawing before it,
// also after the brush it was drawn with is gone.
TEST(DrawBatch, EveryReadSeesTheDrawingBeforeIt) {
    MemoryDc memory;
    {
        CBrush red;
        red.CreateSolidBrush(RGB(255, 0, 0));
        CBrush* pOld = memory.dc.SelectObject(&red);
        memory.dc.BitBlt(0, 0, kWidth, kHeight, nullptr, 0, 0, WHITENESS);
        memory.dc.Ellipse(100, 100, 200, 200);
        memory.dc.SelectObject(pOld);
    }
    EXPECT_EQ(memory.dc.GetPixel(150, 150), RGB(255, 0, 0));

    // Within the DC: the copy reads what is drawn before it.
    memory.dc.BitBlt(0, 0, 1, 1, nullptr, 0, 0, BLACKNESS);
    ASSERT_TRUE(memory.dc.BitBlt(10, 10, 5, 5, &memory.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(memory.dc.GetPixel(10, 10), RGB(0, 0, 0));
    EXPECT_EQ(memory.dc.GetPixel(11, 11), RGB(255, 255, 255));

    // Another bitmap selected in: the drawing went to the first one.
    memory.dc.Ellipse(300, 300, 320, 320);
    CBitmap other;
    other.CreateCompatibleBitmap(&memory.dc, 8, 8);
    CBitmap* pFirst = memory.dc.SelectObject(&other);
    ASSERT_EQ(pFirst, &memory.bitmap);
    memory.dc.SelectObject(pFirst);
    EXPECT_EQ(memory.dc.GetPixel(310, 310), RGB(255, 255, 255));  // the default brush is white
    EXPECT_EQ(memory.dc.GetPixel(310, 300), RGB(0, 0, 0));        // and the pen black

    // The DC deleted: its bitmap keeps the drawing.
    memory.dc.SelectObject(&other);
    memory.dc.BitBlt(0, 0, 8, 8, nullptr, 0, 0, WHITENESS);
    memory.dc.BitBlt(2, 2, 3, 3, nullptr, 0, 0, BLACKNESS);
    memory.dc.DeleteDC();
    CDC again;
    again.CreateCompatibleDC(nullptr);
    again.SelectObject(&other);
    EXPECT_EQ(again.GetPixel(3, 3), RGB(0, 0, 0));
    EXPECT_EQ(again.GetPixel(6, 6), RGB(255, 255, 255));
}

// Drawing limited to a region changes the region's pixels as the whole
// scene drawn at once does and no pixel outside it; a copy limited to it
// on the target moves those pixels only and says where it drew. The
// region's rectangles start anywhere, and hatches must still line up with
// the picture's origin.
TEST(DrawBatch, AClippedSceneChangesItsRegionAsTheWholeSceneDoes) {
    for (const unsigned seed : {4u, 5u}) {
        Brushes brushes;
        TestSurface direct(kWidth, kHeight, kGround);
        drawScene(direct.dc(), brushes, seed);

        std::vector<RECT> rects;
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> x(-40, kWidth);
        std::uniform_int_distribution<int> y(-40, kHeight);
        std::uniform_int_distribution<int> size(1, 300);
        for (int i = 0; i < 60; ++i) {
            const int left = x(random);
            const int top = y(random);
            rects.push_back(RECT{left, top, left + size(random), top + size(random)});
        }
        const std::vector<RECT> clip = DisjointUnion(rects);
        std::vector<bool> inRegion(std::size_t(kWidth) * kHeight, false);
        std::int64_t area = 0;
        for (const RECT& rc : clip) {
            const Box on = Box::of(rc).intersected(Box{0, 0, kWidth, kHeight});
            area += on.area();
            for (auto py = on.top; py < on.bottom; ++py) {
                for (auto px = on.left; px < on.right; ++px)
                    inRegion[std::size_t(py) * kWidth + std::size_t(px)] = true;
            }
        }

        MemoryDc memory;
        memory.dc.BitBlt(0, 0, kWidth, kHeight, nullptr, 0, 0, BLACKNESS);
        memory.dc.SelectClipRects(&clip);
        drawScene(memory.dc, brushes, seed);
        memory.dc.SelectClipRects(nullptr);
        TestSurface whole(kWidth, kHeight, kGround);
        ASSERT_TRUE(whole.dc().BitBlt(0, 0, kWidth, kHeight, &memory.dc, 0, 0, SRCCOPY));

        TestSurface part(kWidth, kHeight, kGround);
        part.dc().SelectClipRects(&clip);
        ASSERT_TRUE(part.dc().BitBlt(0, 0, kWidth, kHeight, &memory.dc, 0, 0, SRCCOPY));
        std::int64_t drawnArea = 0;
        for (const RECT& rc : part.dc().TakeDrawnRects()) drawnArea += Box::of(rc).area();
        EXPECT_EQ(drawnArea, area);

        for (int py = 0; py < kHeight; ++py) {
            for (int px = 0; px < kWidth; ++px) {
                const bool bIn = inRegion[std::size_t(py) * kWidth + px];
                ASSERT_EQ(whole.at(px, py), bIn ? direct.at(px, py) : RGB(0, 0, 0)) << "at " << px << "," << py;
                ASSERT_EQ(part.at(px, py), bIn ? direct.at(px, py) : kGround) << "at " << px << "," << py;
            }
        }
        EXPECT_TRUE(part.paddingUntouched());
    }
}

// A clipped copy within one DC reads every source pixel as it was before
// the copy, however its pieces overlap.
TEST(DrawBatch, AClippedCopyWithinOneDcReadsTheSourceAsItWas) {
    Brushes brushes;
    MemoryDc memory;
    drawScene(memory.dc, brushes, 6);
    TestSurface before(kWidth, kHeight, kGround);
    ASSERT_TRUE(before.dc().BitBlt(0, 0, kWidth, kHeight, &memory.dc, 0, 0, SRCCOPY));
    // The second one's source reaches into the first.
    const std::vector<RECT> clip = {RECT{0, 0, 400, 300}, RECT{16, 304, 400, 600}};
    constexpr int kDx = 37;
    constexpr int kDy = 21;
    memory.dc.SelectClipRects(&clip);
    ASSERT_TRUE(memory.dc.BitBlt(kDx, kDy, kWidth, kHeight, &memory.dc, 0, 0, SRCCOPY));
    memory.dc.SelectClipRects(nullptr);
    TestSurface after(kWidth, kHeight, kGround);
    ASSERT_TRUE(after.dc().BitBlt(0, 0, kWidth, kHeight, &memory.dc, 0, 0, SRCCOPY));
    const auto inRegion = [&](int px, int py) {
        for (const RECT& rc : clip) {
            if (PtInRect(&rc, POINT{px, py})) return true;
        }
        return false;
    };
    for (int py = 0; py < kHeight; py += 3) {
        for (int px = 0; px < kWidth; px += 3) {
            const bool bMoved = inRegion(px, py) && px >= kDx && py >= kDy;
            ASSERT_EQ(after.at(px, py), bMoved ? before.at(px - kDx, py - kDy) : before.at(px, py)) << px << "," << py;
        }
    }
}

// A copy out of a memory DC larger than the cache may only show its
// drawing, without putting it on the bitmap; whatever comes next must find
// it there all the same, unless a fill over everything it drew makes it
// unseen for good.
TEST(DrawBatch, WhatACopyShowedIsUnderWhateverComesNext) {
    constexpr int kW = 3001;  // with a copy of it, more than a cache
    constexpr int kH = 1503;
    struct Case {
        const char* name;
        std::function<void(CDC&, Brushes&)> next;
    };
    const Case cases[] = {
        {"a new scene over all of it", [](CDC& dc, Brushes& brushes) { drawScene(dc, brushes, 12, kW, kH, kH); }},
        {"a fill over all but the bottom rows, then ellipses",
         [](CDC& dc, Brushes& brushes) { drawScene(dc, brushes, 13, kW, kH, kH - 40); }},
        {"a fill inside the edges, off the 8-pixel grid, then ellipses",
         [](CDC& dc, Brushes& brushes) {
             dc.BitBlt(13, 21, kW - 30, kH - 50, nullptr, 0, 0, WHITENESS);
             CBrush* pOld = dc.SelectObject(&brushes.lines);
             for (int i = 0; i < 40; ++i) dc.Ellipse(i * 75, 1400 - i * 30, i * 75 + 60, 1480 - i * 30);
             dc.SelectObject(pOld);
         }},
        {"ellipses in XOR without a fill",
         [](CDC& dc, Brushes& brushes) {
             CBrush* pOld = dc.SelectObject(&brushes.cross);
             dc.SetROP2(R2_NOTXORPEN);
             for (int i = 0; i < 40; ++i) dc.Ellipse(i * 75, i * 37, i * 75 + 90, i * 37 + 70);
             dc.SelectObject(pOld);
         }},
        {"a clip, then a fill and ellipses inside it",
         [](CDC& dc, Brushes& brushes) {
             const std::vector<RECT> clip = {RECT{100, 100, 900, 700}};
             dc.SelectClipRects(&clip);
             drawScene(dc, brushes, 14, kW, kH, kH);
             dc.SelectClipRects(nullptr);
         }},
        {"a pixel read, then a copy within the DC",
         [](CDC& dc, Brushes&) {
             const bool bWhite = dc.GetPixel(700, 700) == RGB(255, 255, 255);  // shown in the picture
             dc.BitBlt(0, 0, 16, 16, nullptr, 0, 0, bWhite ? BLACKNESS : WHITENESS);
             dc.BitBlt(600, 20, 300, 200, &dc, 10, 900, SRCCOPY);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Brushes brushes;
        TestSurface direct(kW, kH, kGround);
        drawScene(direct.dc(), brushes, 11, kW, kH, kH);
        c.next(direct.dc(), brushes);

        MemoryDc memory(kW, kH);
        drawScene(memory.dc, brushes, 11, kW, kH, kH);
        TestSurface shown(kW, kH, kGround);
        ASSERT_TRUE(shown.dc().BitBlt(0, 0, kW, kH, &memory.dc, 0, 0, SRCCOPY));
        c.next(memory.dc, brushes);
        // Most of it first, partly off both, then the whole.
        TestSurface wantPart(kW, kH, kGround);
        ASSERT_TRUE(wantPart.dc().BitBlt(-30, 45, kW, kH - 100, &direct.dc(), 517, 33, SRCCOPY));
        TestSurface part(kW, kH, kGround);
        ASSERT_TRUE(part.dc().BitBlt(-30, 45, kW, kH - 100, &memory.dc, 517, 33, SRCCOPY));
        expectSamePixels(part, wantPart);
        TestSurface copied(kW, kH, kGround);
        ASSERT_TRUE(copied.dc().BitBlt(0, 0, kW, kH, &memory.dc, 0, 0, SRCCOPY));
        expectSamePixels(copied, direct);
    }
}

}  // namespace
