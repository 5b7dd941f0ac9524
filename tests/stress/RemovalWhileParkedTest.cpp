// A ball's thread is parked between the lookup of its ball and its collision
// pass while the GUI removes balls: the removed ones must be gone from the
// very next render, from the counts, from clicks and from every collision
// pass, that parked one included, and must stay allocated until the parked
// thread has let go of them.
//
// Three frozen balls in a row, each overlapping the next by 10 pixels and
// standing still: only a collision can move one. The middle ball's tick runs
// on a thread of the test and is parked by a latch; the other balls tick on
// the test's own thread.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "field/FieldFixture.h"
#include "field/FormatText.h"
#include "platform/core/DelayPoint.h"
#include "res/Resource.h"

namespace {

struct Placed {
    int x;
    COLORREF colour;
};
constexpr int kY = 100;
constexpr Placed kRow[] = {{100, RGB(255, 0, 0)}, {140, RGB(0, 160, 0)}, {180, RGB(0, 0, 255)}};
constexpr std::size_t kParked = 1;  // the middle ball
constexpr COLORREF kWhite = RGB(255, 255, 255);

struct RemovalCase {
    const char* pszName;
    UINT nCommand;                // ID_FILE_DELETE removes the selected balls, ID_FILE_RESET all
    std::vector<bool> bSelected;  // per ball of kRow
};

void PrintTo(const RemovalCase& c, std::ostream* pOut) { *pOut << c.pszName; }

class RemovalWhileParkedTest : public FieldTest, public ::testing::WithParamInterface<RemovalCase> {
protected:
    bool IsRemoved(std::size_t i) const { return GetParam().nCommand == ID_FILE_RESET || GetParam().bSelected[i]; }
};

bool Overlap(float x1, float x2, int nRadius) { return std::fabs(x2 - x1) < 2.0f * float(nRadius); }

TEST_P(RemovalWhileParkedTest, RemovedBallsAreGoneAtOnceAndFreedOnlyAfterTheParkedThreadLetsGo) {
    View().OnInitialUpdate();
    std::vector<CBallThread*> balls;
    for (const Placed& p : kRow) {
        balls.push_back(StartFrozenBall(p.x, kY));
        balls.back()->ApplyStart(p.x, kY, BallStart{0.0f, 0.0f, p.colour});
    }
    const int r = View().m_nRadius;

    CDelayLatch latch("BallThread.BeforePass");
    std::thread parked([&] { balls[kParked]->Tick(); });
    latch.WaitUntilParked();

    std::vector<CBallThread*> removed;
    std::vector<CBallThread*> kept;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        balls[i]->m_bSelected = GetParam().bSelected[i];
        (IsRemoved(i) ? removed : kept).push_back(balls[i]);
    }
    EXPECT_TRUE(View().OnCmdMsg(GetParam().nCommand, CN_COMMAND, nullptr, nullptr));

    // The very next render, the counts and the list.
    View().DrawField();
    for (std::size_t i = 0; i < balls.size(); ++i) {
        EXPECT_EQ(View().GetSurface().GetPixel(kRow[i].x, kY), IsRemoved(i) ? kWhite : kRow[i].colour) << i;
    }
    EXPECT_EQ(Balls(), kept);
    EXPECT_EQ(Caption(), FormatText(L"%d Balls", int(kept.size())));

    // Every other ball's pass, while the parked one still holds the old list.
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (i != kParked) {
            EXPECT_EQ(balls[i]->Tick(), !IsRemoved(i)) << i;
        }
    }

    // The removed balls' own threads end, yet nothing is freed while the
    // parked thread may still reach them.
    for (CBallThread* pBall : removed) EXPECT_EQ(WaitForSingleObject(pBall->m_hThread, INFINITE), WAIT_OBJECT_0);
    View().FreeRetiredBalls();
    EXPECT_EQ(View().GetRetiredCount(), removed.size());

    latch.Release();
    parked.join();

    // Only overlapping pairs of balls still on the field have met: they now
    // just touch. Every other ball stands where it was.
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const float x = balls[i]->GetKinematics().fX;
        const bool bLeft = i > 0 && !IsRemoved(i) && !IsRemoved(i - 1) && Overlap(kRow[i - 1].x, kRow[i].x, r);
        const bool bRight =
            i + 1 < balls.size() && !IsRemoved(i) && !IsRemoved(i + 1) && Overlap(kRow[i].x, kRow[i + 1].x, r);
        if (!bLeft && !bRight) {
            EXPECT_EQ(x, float(kRow[i].x)) << "ball " << i << " was moved";
        }
        if (bRight) {
            EXPECT_FLOAT_EQ(balls[i + 1]->GetKinematics().fX - x, 2.0f * float(r)) << "pair " << i;
        }
    }

    View().FreeRetiredBalls();
    EXPECT_EQ(View().GetRetiredCount(), 0u) << "the parked thread has let go";

    // A click where a removed ball stood starts a new ball.
    g_evStopBalls.SetEvent();  // Reset has cleared it; the new balls stand still
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (!IsRemoved(i)) continue;
        const INT_PTR nBefore = View().m_BallList.GetCount();
        View().SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(kRow[i].x, kY));
        EXPECT_EQ(View().m_BallList.GetCount(), nBefore + 1) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RemovalWhileParkedTest,
                         ::testing::Values(RemovalCase{"DeleteTheParkedBall", ID_FILE_DELETE, {false, true, false}},
                                           RemovalCase{"DeleteTheBallAhead", ID_FILE_DELETE, {true, false, false}},
                                           RemovalCase{"DeleteTheBallBehind", ID_FILE_DELETE, {false, false, true}},
                                           RemovalCase{"DeleteAll", ID_FILE_DELETE, {true, true, true}},
                                           RemovalCase{"Reset", ID_FILE_RESET, {false, false, false}}),
                         [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
