// A frame draws again only what can have changed, yet after every frame the
// window shows, to the bit, what drawing the whole field again shows: over
// random scenes of balls that move, come, go and get selected, both drawing
// modes, resizes and paints.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "field/FieldFixture.h"

namespace {

class DamageTest : public FieldTest {
protected:
    DamageTest() { View().OnInitialUpdate(); }

    CBallThread* AddBall(float fX, float fY, COLORREF colour) {
        CBallThread* pBall = StartFrozenBall(int(fX), int(fY));
        pBall->ApplyStart(int(fX), int(fY), BallStart{0.0f, 0.0f, colour});
        pBall->SetKinematics({fX, fY, 0.0f, 0.0f});
        return pBall;
    }

    // The whole field drawn again from white onto pixels of our own, each
    // ball at once, in list order.
    std::vector<std::uint32_t> FullRedraw(int nWidth, int nHeight) {
        std::vector<std::uint32_t> pixels(std::size_t(nWidth) * nHeight);
        CDC dc;
        EXPECT_TRUE(dc.AttachSurface(pixels.data(), nWidth, nHeight, nWidth * 4, CDC::kDefaultDisplay));
        dc.BitBlt(0, 0, nWidth, nHeight, nullptr, 0, 0, WHITENESS);
        if (View().m_bXor) dc.SetROP2(R2_NOTXORPEN);
        for (CBallThread* pBall : Balls()) pBall->Draw(&dc);
        return pixels;
    }

    static std::int64_t Area(const std::vector<RECT>& rects) {
        std::int64_t area = 0;
        for (const RECT& rc : rects) area += std::int64_t(rc.right - rc.left) * (rc.bottom - rc.top);
        return area;
    }
};

class DamageExactness : public DamageTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(DamageExactness, EveryFrameShowsWhatAFullRedrawShows) {
    constexpr int kFrames = 300;
    constexpr INT_PTR kMaxBalls = 14;
    std::mt19937 random(GetParam());
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    const auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const auto coordinate = [&](int limit) { return float(between(-40, limit + 40)) + float(between(0, 7)) / 8.0f; };
    int nWidth = 800;
    int nHeight = 600;
    View().SetClientSize(nWidth, nHeight);
    int nPartialFrames = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        std::vector<CBallThread*> balls = Balls();
        if (balls.size() < std::size_t(kMaxBalls) && chance(0.3)) {
            AddBall(coordinate(nWidth), coordinate(nHeight), RGB(between(0, 255), between(0, 255), between(0, 255)));
        }
        for (CBallThread* pBall : balls) {
            if (!chance(0.6)) continue;
            const BallKinematics k = pBall->GetKinematics();
            const bool bJump = chance(0.05);
            pBall->SetKinematics({bJump ? coordinate(nWidth) : k.fX + float(between(-24, 24)) / 4.0f,
                                  bJump ? coordinate(nHeight) : k.fY + float(between(-24, 24)) / 4.0f, 0.0f, 0.0f});
        }
        if (!balls.empty() && chance(0.1)) {
            CBallThread* pBall = balls[std::size_t(between(0, int(balls.size()) - 1))];
            float fX = 0.0f;
            float fY = 0.0f;
            pBall->GetCentre(fX, fY);
            View().OnLButtonDown(0, CPoint(int(fX), int(fY)));  // toggles the first ball there
        }
        // The help dialog and tests write the switches straight away too.
        if (!balls.empty() && chance(0.05)) balls.front()->m_bSelected = !balls.front()->m_bSelected;
        if (chance(0.04)) View().OnFileDelete();
        if (chance(0.01)) View().OnFileReset();
        if (chance(0.03)) View().OnViewXor();
        if (chance(0.02)) View().m_bXor = !View().m_bXor;
        if (chance(0.03)) {
            nWidth = between(0, 9) == 0 ? 0 : between(400, 900);
            nHeight = between(300, 700);
            View().SetClientSize(nWidth, nHeight);
        }
        if (chance(0.02)) {
            View().OnDraw(nullptr);
        } else {
            View().DrawField();
        }

        const CWindowSurface& window = View().GetSurface();
        if (nWidth == 0) continue;
        ASSERT_EQ(window.GetWidth(), nWidth);
        ASSERT_EQ(window.GetHeight(), nHeight);
        const std::vector<std::uint32_t> want = FullRedraw(nWidth, nHeight);
        for (int y = 0; y < nHeight; ++y) {
            const std::uint32_t* got = window.GetBits() + y * window.GetStride();
            if (std::memcmp(got, want.data() + std::size_t(y) * nWidth, std::size_t(nWidth) * 4) == 0) continue;
            for (int x = 0; x < nWidth; ++x) {
                ASSERT_EQ(window.GetPixel(x, y),
                          RGB(BYTE(want[std::size_t(y) * nWidth + x] >> 16),
                              BYTE(want[std::size_t(y) * nWidth + x] >> 8), BYTE(want[std::size_t(y) * nWidth + x])))
                    << "frame " << frame << " at " << x << "," << y << ", " << balls.size() << " balls, xor "
                    << View().m_bXor;
            }
        }
        nPartialFrames += Area(window.GetChangedRects()) < std::int64_t(nWidth) * nHeight;
    }
    // Most frames must have taken the damage path, or nothing was shown.
    EXPECT_GT(nPartialFrames, kFrames / 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamageExactness, ::testing::Values(1u, 2u, 3u, 4u));

// A field where nothing changes copies nothing to the window, and a moved
// ball only the box around its old and its new square.
TEST_F(DamageTest, AFrameCopiesOnlyTheSquaresThatCanHaveChanged) {
    View().SetClientSize(400, 300);
    View().DrawField();
    EXPECT_EQ(Area(View().GetSurface().GetChangedRects()), 400 * 300) << "the first frame draws everything";
    View().DrawField();
    EXPECT_TRUE(View().GetSurface().GetChangedRects().empty());

    CBallThread* pBall = AddBall(100.0f, 100.0f, RGB(200, 150, 50));
    View().DrawField();
    // The square [75, 125) on both axes.
    EXPECT_EQ(Area(View().GetSurface().GetChangedRects()), 50 * 50);
    pBall->SetKinematics({140.0f, 100.0f, 0.0f, 0.0f});
    View().DrawField();
    // Then [115, 165) across, rows as before.
    EXPECT_EQ(Area(View().GetSurface().GetChangedRects()), 90 * 50);
    for (const RECT& rc : View().GetSurface().GetChangedRects()) {
        EXPECT_GE(rc.left, 75);
        EXPECT_LE(rc.right, 165);
        EXPECT_GE(rc.top, 75);
        EXPECT_LE(rc.bottom, 125);
    }
    View().OnViewXor();
    View().DrawField();
    EXPECT_EQ(Area(View().GetSurface().GetChangedRects()), 400 * 300) << "a mode switch draws everything";
}

}  // namespace
