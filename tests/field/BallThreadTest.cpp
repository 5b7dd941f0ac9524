#include <gtest/gtest.h>

#include "field/FieldFixture.h"
#include "platform/core/Runtime.h"

namespace {

bool SamePlace(const BallKinematics& a, const BallKinematics& b) { return a.fX == b.fX && a.fY == b.fY; }

TEST_F(FieldTest, ABallStartedUnderTheStopSignalSetsItsValuesButMakesNoTick) {
    // At (10, 10) any tick would move it: the wall step pushes it inside.
    CBallThread* pBall = StartFrozenBall(10, 10);  // its loop has returned
    const BallKinematics k = pBall->GetKinematics();
    EXPECT_EQ(k.fX, 10.0f);
    EXPECT_EQ(k.fY, 10.0f);
    EXPECT_EQ(pBall->GetTicksMade(), 0u);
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

// The balls stay on the field with their threads alive: only the loops end.
TEST_F(FieldTest, OneStopSignalEndsTheLoopOfEveryBall) {
    for (int i = 0; i < 20; ++i) View().StartBall(30 + 17 * i, 30 + 13 * i);
    ASSERT_TRUE(WaitUntilEveryBallTicked());
    g_evStopBalls.SetEvent();
    EXPECT_TRUE(WaitUntil([this] {
        for (CBallThread* pBall : Balls()) {
            if (!pBall->HasLeftLoop()) return false;
        }
        return true;
    }));
    for (CBallThread* pBall : Balls()) {
        EXPECT_FALSE(pBall->IsRemoved());
        EXPECT_EQ(WaitForSingleObject(pBall->m_hThread, 0), WAIT_TIMEOUT);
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
    ASSERT_TRUE(WaitUntilEveryBallTicked());
    View().OnFileReset();
    EXPECT_TRUE(WaitUntilAllRetiredFreed());
    EXPECT_EQ(AfxGetLiveThreadCount(), m_nLiveBefore);
}

TEST_F(FieldTest, DestroyingTheViewEndsLiveBallThreads) {
    for (int i = 0; i < 16; ++i) View().StartBall(40 + 20 * i, 100 + 10 * i);
    ASSERT_TRUE(WaitUntilEveryBallTicked());
    // The fixture's destructor checks that no thread is left.
}

}  // namespace
