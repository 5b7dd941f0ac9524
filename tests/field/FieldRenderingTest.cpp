/*
 * Checks what the view draws by reading single pixels back from its surface, for balls of known
 * place and colour. DrawField renders the ball list through the view's memory DC to that surface,
 * so a test sets the state, renders and then reads. Tests about who triggers a render, such as the
 * timer or a paint, read the surface directly, because the Pixel helper would render by itself.
 * Others cover the life of the memory DC and timer, from the initial update to the window's
 * destruction or the session's end.
 */
#include <gtest/gtest.h>

#include "field/FieldFixture.h"
#include "res/Resource.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kLight = RGB(200, 150, 50);  // sum 400: black hatch
constexpr COLORREF kDark = RGB(20, 40, 60);     // sum 120: white hatch

// Shrinks the fixture's 400 x 400 client area to 120 x 80 and runs the initial update, which sets
// up the memory DC that DrawField needs. Each test therefore starts with that update already done
// once.
class RenderTest : public FieldTest {
protected:
    RenderTest() {
        View().SetClientSize(120, 80);
        View().OnInitialUpdate();
    }

    // A frozen ball at (x, y) with a known colour and no velocity.
    CBallThread* Ball(int x, int y, COLORREF colour, BOOL bSelected = FALSE) {
        // Returns only after the ball's thread has left its loop, so the values written next
        // cannot be overwritten by the thread's own start values.
        CBallThread* pBall = StartFrozenBall(x, y);
        pBall->ApplyStart(x, y, BallStart{0.0f, 0.0f, colour});
        pBall->m_bSelected = bSelected;
        return pBall;
    }

    // Renders anew for each read, so a change to a ball or switch just before the call is already
    // visible.
    COLORREF Pixel(int x, int y) {
        View().DrawField();
        return View().GetSurface().GetPixel(x, y);
    }
};

TEST_F(RenderTest, AnEmptyFieldIsPureWhite) {
    View().DrawField();
    const CWindowSurface& s = View().GetSurface();
    ASSERT_EQ(s.GetWidth(), 120);
    ASSERT_EQ(s.GetHeight(), 80);
    for (int y = 0; y < 80; ++y) {
        // ASSERT stops at the first wrong pixel; EXPECT could report all 9600 of them.
        for (int x = 0; x < 120; ++x) ASSERT_EQ(s.GetPixel(x, y), kWhite) << x << "," << y;
    }
}

TEST_F(RenderTest, ALoneBallShowsItsColourWithABlackRimInBothModes) {
    Ball(60, 40, kLight);
    for (BOOL bXor : {TRUE, FALSE}) {
        View().m_bXor = bXor;
        EXPECT_EQ(Pixel(60, 40), kLight) << "xor " << bXor;
        // The disc's leftmost column is 60 - 25 = 35, so 34 is the first one outside.
        EXPECT_EQ(Pixel(35, 40), kBlack) << "the rim, xor " << bXor;
        EXPECT_EQ(Pixel(34, 40), kWhite) << "outside, xor " << bXor;
    }
}

TEST_F(RenderTest, OverlappingBallsMixInXorModeInEitherOrder) {
    for (bool redFirst : {true, false}) {
        Ball(50, 40, redFirst ? kRed : kBlue);
        Ball(70, 40, redFirst ? kBlue : kRed);
        // The pixel lies 10 from both centres, so both discs cover it. Green is the inverse of red
        // XOR blue, and XOR gives the same result in either order.
        EXPECT_EQ(Pixel(60, 40), kGreen) << (redFirst ? "red first" : "blue first");
        // 20 from the first centre but 40 from the second, so only the first ball covers this
        // pixel.
        EXPECT_EQ(Pixel(30, 40), redFirst ? kRed : kBlue);
        // Clears the field, or the second round would mix its colours with the two balls of the
        // first.
        View().OnFileReset();
    }
}

TEST_F(RenderTest, InCopyModeTheLaterBallCoversTheEarlier) {
    View().m_bXor = FALSE;
    Ball(50, 40, kRed);
    Ball(70, 40, kBlue);
    EXPECT_EQ(Pixel(60, 40), kBlue);
    EXPECT_EQ(Pixel(30, 40), kRed);
}

// The cross-hatch lines lie where x and y agree modulo 8 (or mirror); a
// light ball gets black lines, a dark one white lines, in both modes.
TEST_F(RenderTest, ASelectedBallShowsItsHatchInBothModes) {
    struct Case {
        COLORREF fill;
        COLORREF line;
    };
    for (const Case c : {Case{kLight, kBlack}, Case{kDark, kWhite}}) {
        Ball(60, 40, c.fill, TRUE);
        for (BOOL bXor : {TRUE, FALSE}) {
            View().m_bXor = bXor;
            // 56 and 40 both leave 0 modulo 8, and in the next check 57 and 41 both leave 1. The
            // third point, with remainders 1 and 0, lies between the lines.
            EXPECT_EQ(Pixel(56, 40), c.line) << "on a line, xor " << bXor;
            EXPECT_EQ(Pixel(57, 41), c.line) << "on a line, xor " << bXor;
            EXPECT_EQ(Pixel(57, 40), c.fill) << "between lines, xor " << bXor;
        }
        View().OnFileReset();
    }
}

TEST_F(RenderTest, DrawLeavesTheBrushAndBackgroundModeAsItFoundThem) {
    CBallThread* pBall = Ball(60, 40, kLight, TRUE);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&dc, 100, 100));
    // The bitmap and brush that were selected before are kept, because both must go back into the
    // DC at the end.
    CBitmap* pOldBitmap = dc.SelectObject(&bmp);
    CBrush mine;
    mine.CreateSolidBrush(kBlue);
    CBrush* pDefault = dc.SelectObject(&mine);
    dc.SetBkMode(OPAQUE);
    for (BOOL bSelected : {TRUE, FALSE}) {
        pBall->m_bSelected = bSelected;
        pBall->Draw(&dc);
        EXPECT_EQ(dc.GetBkMode(), OPAQUE);
        // SelectObject returns the brush that was selected until now, so getting &mine back proves
        // that Draw restored it.
        EXPECT_EQ(dc.SelectObject(&mine), &mine) << "selected " << bSelected;
    }
    // The locals are destroyed in reverse order, brush and bitmap before the DC, and a GDI object
    // must not be deleted while it is selected.
    dc.SelectObject(pDefault);
    dc.SelectObject(pOldBitmap);
}

// The disc fills the rounded centre's square: its right and bottom rims lie
// on the last column and row inside it.
TEST_F(RenderTest, DrawingRoundsTheCentreToItsSquare) {
    CBallThread* pBall = Ball(60, 40, kLight);
    struct Case {
        float fX, fY;
        RECT square;
    };
    // Halves round away from zero: 10.5 becomes 11, so the square runs from 11 - 25 = -14 to 36,
    // while 20.49 becomes 20 and gives -5 to 45. -10.5 becomes -11 and gives -36 to 14.
    for (const Case& c : {Case{10.5f, 20.49f, RECT{-14, -5, 36, 45}}, Case{-10.5f, 0.0f, RECT{-36, -25, 14, 25}}}) {
        pBall->SetKinematics({c.fX, c.fY, 0, 0});
        const int midX = (c.square.left + c.square.right) / 2;
        const int midY = (c.square.top + c.square.bottom) / 2;
        // The right edge is exclusive, as usual for a RECT: for 36 the rim is in column 35 and
        // column 36 is still background.
        EXPECT_EQ(Pixel(c.square.right - 1, midY), kBlack) << c.fX;
        EXPECT_EQ(Pixel(c.square.right, midY), kWhite) << c.fX;
        // In the second case midX is -11, left of the surface, so there is no pixel to read on the
        // bottom rim.
        if (midX >= 0) {
            EXPECT_EQ(Pixel(midX, c.square.bottom - 1), kBlack) << c.fY;
            EXPECT_EQ(Pixel(midX, c.square.bottom), kWhite) << c.fY;
        }
    }
}

TEST_F(RenderTest, TheMixModeAfterARenderIsTheOneBefore) {
    Ball(60, 40, kLight);
    // Two different starting modes show that the old mode is put back, and not one fixed mode set
    // after each render.
    for (int nMode : {R2_COPYPEN, R2_MERGEPEN}) {
        for (BOOL bXor : {TRUE, FALSE}) {
            View().m_dcMem.SetROP2(nMode);
            View().m_bXor = bXor;
            View().DrawField();
            EXPECT_EQ(View().m_dcMem.GetROP2(), nMode);
        }
    }
}

TEST_F(RenderTest, AZeroSizeClientAreaCopiesNothing) {
    Ball(60, 40, kLight);
    // Each side is also zero on its own, as either one leaves no pixels. GetPixel then answers
    // CLR_INVALID, which is no colour.
    for (SIZE size : {SIZE{0, 0}, SIZE{120, 0}, SIZE{0, 80}}) {
        View().SetClientSize(size.cx, size.cy);
        View().DrawField();
        EXPECT_EQ(View().GetSurface().GetPixel(60, 40), CLR_INVALID);
    }
}

TEST_F(RenderTest, OnlyTheRenderTimerRenders) {
    View().DrawField();
    Ball(60, 40, kLight);
    View().SendMessage(WM_TIMER, ID_TIMER_DRAW + 1, 0);
    // The white of the earlier render is still there, so the timer with the other id drew nothing.
    EXPECT_EQ(View().GetSurface().GetPixel(60, 40), kWhite);
    View().SendMessage(WM_TIMER, ID_TIMER_DRAW, 0);
    EXPECT_EQ(View().GetSurface().GetPixel(60, 40), kLight);
}

TEST_F(RenderTest, ARepeatedInitialUpdateKeepsOneSurfaceAndOneTimer) {
    // The constructor has already run the initial update, so the call below is the second; the
    // same handle afterwards means that the DC was not created again.
    const HDC hdc = View().m_dcMem.GetSafeHdc();
    ASSERT_NE(hdc, nullptr);
    View().OnInitialUpdate();
    EXPECT_EQ(View().m_dcMem.GetSafeHdc(), hdc);
    EXPECT_EQ(View().GetTimerInterval(ID_TIMER_DRAW), 25u);
    EXPECT_EQ(Caption(), L"0 Balls");
}

TEST_F(RenderTest, DestroyingTheWindowStopsEverything) {
    Ball(30, 30, kRed);
    Ball(90, 50, kBlue);
    View().SendMessage(WM_DESTROY);
    EXPECT_TRUE(View().m_BallList.IsEmpty());
    // Both Ball calls left the event signaled, so the teardown must have reset it.
    EXPECT_EQ(WaitForSingleObject(g_evStopBalls, 0), WAIT_TIMEOUT);
    EXPECT_EQ(Caption(), L"0 Balls");
    EXPECT_EQ(View().GetTimerInterval(ID_TIMER_DRAW), 0u);
    EXPECT_EQ(View().m_dcMem.GetSafeHdc(), nullptr);
    View().DrawField();  // no surface: draws nothing, does not crash
}

TEST_F(RenderTest, TheSessionsEndTakesEveryBallOffAtOnceAndEndsTheirThreads) {
    // Started without StartFrozenBall, so the event is unsignaled and real running threads have to
    // be ended.
    View().StartBall(30, 30);
    View().StartBall(90, 50);
    View().SendMessage(WM_ENDSESSION, FALSE);  // the session goes on
    EXPECT_EQ(View().m_BallList.GetCount(), 2);
    View().SendMessage(WM_ENDSESSION, TRUE);
    EXPECT_TRUE(View().m_BallList.IsEmpty());
    // Checked at once, without the polling that a test of Delete needs: by the time the message
    // returns, the threads have ended and no ball waits to be freed.
    EXPECT_EQ(View().GetRetiredCount(), 0u);
    EXPECT_EQ(AfxGetLiveThreadCount(), m_nLiveBefore);
    EXPECT_EQ(WaitForSingleObject(g_evStopBalls, 0), WAIT_TIMEOUT);
}

TEST(SurfaceSizeTest, IsTheDisplayButAtLeast1600By1200EachWay) {
    struct Case {
        SIZE display;
        int nWidth, nHeight;
    };
    // Each side is the larger of the display's and the minimum, taken separately: 1920 x 1080
    // gives 1920 x 1200, and 1280 x 1600 gives 1600 x 1600. The last case falls back to the
    // minimum on both sides.
    for (const Case& c : {Case{{1024, 768}, 1600, 1200}, Case{{1920, 1080}, 1920, 1200}, Case{{1280, 1600}, 1600, 1600},
                          Case{{2560, 1600}, 2560, 1600},
                          // The benchmark's largest field, 12000 balls, set as the display.
                          Case{{11210, 8407}, 11210, 8407},
                          // A display of a tiny scale factor: more pixels than a surface holds.
                          Case{{160000, 118021}, 1600, 1200}}) {
        CCaromixView view;
        // Set before the initial update, which is where the bitmap gets its size.
        view.SetDisplaySize(c.display);
        view.OnInitialUpdate();
        EXPECT_EQ(view.m_bmpMem.GetWidth(), c.nWidth);
        EXPECT_EQ(view.m_bmpMem.GetHeight(), c.nHeight);
    }
}

TEST_F(RenderTest, APaintRendersOnlyWhileTheViewHasADocument) {
    Ball(60, 40, kLight);
    m_doc.RemoveView(&View());
    View().OnDraw(nullptr);
    EXPECT_EQ(View().GetSurface().GetPixel(60, 40), kWhite);
    m_doc.AddView(&View());
    View().OnDraw(nullptr);
    EXPECT_EQ(View().GetSurface().GetPixel(60, 40), kLight);
}

}  // namespace
