#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "field/FieldFixture.h"
#include "platform/core/Runtime.h"
#include "res/Resource.h"

namespace {

bool SamePlace(const BallKinematics& a, const BallKinematics& b) { return a.fX == b.fX && a.fY == b.fY; }

TEST_F(FieldTest, ABallStartedUnderTheStopSignalSetsItsValuesButMakesNoTick) {
    // At (10, 10) any tick would move it: the wall step pushes it inside.
    CBallThread* pBall = StartFrozenBall(10, 10);
    Sleep(4 * View().m_nPeriod);
    const BallKinematics k = pBall->GetKinematics();
    EXPECT_EQ(k.fX, 10.0f);
    EXPECT_EQ(k.fY, 10.0f);
}

TEST_F(FieldTest, BallsStartedInTheSameSecondDrawTheSameValues) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto before = crt::_time64(nullptr);
        CBallThread* pA = StartFrozenBall(100, 100);
        CBallThread* pB = StartFrozenBall(300, 300);
        if (crt::_time64(nullptr) != before) continue;  // crossed a second: try again
        const BallKinematics a = pA->GetKinematics();
        const BallKinematics b = pB->GetKinematics();
        EXPECT_EQ(a.fVX, b.fVX);
        EXPECT_EQ(a.fVY, b.fVY);
        EXPECT_EQ(pA->GetColour(), pB->GetColour());
        return;
    }
    FAIL() << "could not start two balls within one second";
}

TEST_F(FieldTest, OneStopSignalEndsTheLoopOfEveryBall) {
    for (int i = 0; i < 20; ++i) View().StartBall(30 + 17 * i, 30 + 13 * i);
    Sleep(3 * View().m_nPeriod);
    g_evStopBalls.SetEvent();
    Sleep(3 * View().m_nPeriod);  // every loop sees the signal within a period
    std::vector<BallKinematics> frozen;
    for (CBallThread* pBall : Balls()) frozen.push_back(pBall->GetKinematics());
    Sleep(4 * View().m_nPeriod);
    const auto balls = Balls();
    for (std::size_t i = 0; i < balls.size(); ++i) {
        EXPECT_TRUE(SamePlace(balls[i]->GetKinematics(), frozen[i])) << "ball " << i << " still moves";
    }
}

// A ball that its creator has not appended yet moves normally and collides
// with nobody, and it is not taken for a removed ball.
TEST_F(FieldTest, ABallNotYetListedMovesButSkipsTheCollisionPass) {
    CBallThread* pListed = StartFrozenBall(110, 100);
    pListed->SetKinematics({110, 100, 0, 0});
    CBallThread loose;
    loose.m_pView = &View();
    loose.SetKinematics({100, 100, 3, 0});
    g_evStopBalls.ResetEvent();
    EXPECT_TRUE(loose.Tick());
    EXPECT_EQ(loose.GetKinematics().fX, 103.0f);
    EXPECT_TRUE(SamePlace(pListed->GetKinematics(), BallKinematics{110, 100, 0, 0}));
    g_evStopBalls.SetEvent();
}

// From the moment Delete returns, the removed ball is out of every later
// pass, and even a pass that looked it up before (a stale roster) cannot
// change it or be changed by it.
TEST_F(FieldTest, ADeletedBallIsAtOnceOutOfEveryCollision) {
    CBallThread* pHead = StartFrozenBall(100, 100);
    CBallThread* pGone = StartFrozenBall(120, 100);
    pHead->SetKinematics({100, 100, 1, 0});
    pGone->SetKinematics({120, 100, -1, 0});
    const auto staleRoster = View().m_Roster.Acquire();
    ASSERT_EQ(staleRoster->Find(pGone), 1);

    pGone->m_bSelected = TRUE;
    View().OnFileDelete();
    EXPECT_TRUE(pGone->IsRemoved());

    pHead->Collide(pGone);  // as a pass on the stale roster would
    EXPECT_TRUE(SamePlace(pHead->GetKinematics(), BallKinematics{100, 100, 1, 0}));
    EXPECT_TRUE(SamePlace(pGone->GetKinematics(), BallKinematics{120, 100, -1, 0}));

    g_evStopBalls.ResetEvent();
    EXPECT_TRUE(pHead->Tick());
    EXPECT_EQ(pHead->GetKinematics().fX, 101.0f) << "the head only advanced";
    g_evStopBalls.SetEvent();
    EXPECT_EQ(View().GetRetiredCount(), 1u) << "freed while a roster still lists it";
}

TEST_F(FieldTest, OverlappingListedBallsCollideInTheirTick) {
    CBallThread* pHead = StartFrozenBall(100, 100);
    CBallThread* pTail = StartFrozenBall(140, 100);
    pHead->SetKinematics({100, 100, 3, 0});
    pTail->SetKinematics({140, 100, -2, 1});
    g_evStopBalls.ResetEvent();
    EXPECT_TRUE(pHead->Tick());
    g_evStopBalls.SetEvent();
    const BallKinematics head = pHead->GetKinematics();
    const BallKinematics tail = pTail->GetKinematics();
    EXPECT_EQ(head.fX, 93.0f);  // pushed to 95, then advanced by the new -2
    EXPECT_EQ(head.fVX, -2.0f);
    EXPECT_EQ(tail.fX, 145.0f);
    EXPECT_EQ(tail.fVX, 3.0f);
    EXPECT_EQ(tail.fVY, 1.0f);
}

TEST_F(FieldTest, ResetEndsEveryThreadAndFreesEveryBall) {
    for (int i = 0; i < 16; ++i) View().StartBall(40 + 20 * i, 200);
    Sleep(2 * View().m_nPeriod);
    View().OnFileReset();
    EXPECT_TRUE(WaitUntilAllRetiredFreed());
    EXPECT_EQ(AfxGetLiveThreadCount(), m_nLiveBefore);
}

TEST_F(FieldTest, DestroyingTheViewEndsLiveBallThreads) {
    for (int i = 0; i < 16; ++i) View().StartBall(40 + 20 * i, 100 + 10 * i);
    Sleep(2 * View().m_nPeriod);
    // The fixture's destructor checks that no thread is left.
}

// The GUI thread's operations against live ball threads, at random: start,
// click, delete, reset, switches, resizes and a walk that reads every centre
// as drawing does. Run under ThreadSanitizer by test.sh.
TEST_F(FieldTest, GuiOperationsAgainstLiveBallThreads) {
    std::mt19937 rng(20261222);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
        switch (pick(10)) {
            case 0:
            case 1:
                if (View().m_BallList.GetCount() < 200) View().StartBall(pick(420) - 10, pick(420) - 10);
                break;
            case 2: View().SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(pick(400), pick(400))); break;
            case 3: View().OnFileDelete(); break;
            case 4:
                if (View().m_BallList.GetCount() < 8) View().OnFileReset();
                break;
            case 5: View().OnCmdMsg(ID_EDIT_GLANCING + pick(2), CN_COMMAND, nullptr, nullptr); break;
            case 6:
                if (pick(4) == 0) View().OnEditFree();
                break;
            case 7: View().SetClientSize(pick(3) == 0 ? 0 : pick(800), pick(3) == 0 ? 0 : pick(600)); break;
            case 8:
                for (CBallThread* pBall : Balls()) {
                    float x = 0, y = 0;
                    if (pBall->GetCentre(x, y)) {
                        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
                    }
                }
                break;
            default: View().FreeRetiredBalls(); break;
        }
        if (pick(20) == 0) Sleep(1);
    }
    EXPECT_EQ(WaitForSingleObject(g_evStopBalls, 0), WAIT_TIMEOUT);
}

}  // namespace
