// The centre cells through which the collision passes see other balls.
#include <gtest/gtest.h>

#include <set>

#include "ball/CentreCell.h"
#include "field/FieldFixture.h"

namespace {

std::set<const CCentreCell*> CellsOf(const std::vector<CBallThread*>& balls) {
    std::set<const CCentreCell*> cells;
    for (const CBallThread* pBall : balls) cells.insert(pBall->GetCentreCell());
    return cells;
}

TEST_F(FieldTest, EveryListedBallShowsItsCentreInACellOfItsOwn) {
    const float centres[][2] = {{100, 100}, {120.5f, 100}, {300, 250.25f}, {-20, 410}};
    for (const auto& c : centres) StartFrozenBall(200, 200)->SetKinematics({c[0], c[1], 1, -1});
    const auto roster = View().m_Roster.Acquire();
    ASSERT_EQ(roster->Balls(), Balls());
    std::size_t nVisited = 0;
    roster->ForEachCellFrom(0, [&](std::size_t i, const CCentreCell& cell) {
        ASSERT_EQ(i, nVisited++);
        ASSERT_EQ(&cell, roster->Balls()[i]->GetCentreCell());
        ASSERT_EQ(&roster->CellOf(i), &cell);
        float fX = 0.0f;
        float fY = 0.0f;
        cell.Load(fX, fY);
        EXPECT_EQ(fX, centres[i][0]);
        EXPECT_EQ(fY, centres[i][1]);
    });
    EXPECT_EQ(nVisited, roster->Balls().size());
    EXPECT_EQ(CellsOf(Balls()).size(), Balls().size());
}

// The walk over the cells, from any ball on, finds each ball's own cell:
// across the gap that a deleted ball leaves, a reused cell out of order,
// and the end of one chunk of cells and the start of the next.
TEST_F(FieldTest, TheWalkFromAnyBallFindsEachBallsOwnCell) {
    const auto expectOwnCells = [](const CBallRoster& roster) {
        for (const std::size_t nFirst :
             {std::size_t(0), std::size_t(1), roster.Balls().size() / 2, roster.Balls().size() - 1}) {
            std::size_t j = nFirst;
            roster.ForEachCellFrom(nFirst, [&](std::size_t i, const CCentreCell& cell) {
                ASSERT_EQ(i, j++);
                ASSERT_EQ(&cell, roster.Balls()[i]->GetCentreCell()) << "ball " << i << " from " << nFirst;
            });
            EXPECT_EQ(j, roster.Balls().size());
        }
    };
    for (int i = 0; i < 5; ++i) StartFrozenBall(50 + 60 * i, 100);
    Balls()[2]->m_bSelected = TRUE;
    View().OnFileDelete();
    ASSERT_TRUE(WaitUntilAllRetiredFreed());
    for (int i = 0; i < 2; ++i) StartFrozenBall(50 + 60 * i, 300);  // the first takes the freed cell
    expectOwnCells(*View().m_Roster.Acquire());

    // Balls that only need cells, no threads: more than one chunk holds.
    std::vector<std::unique_ptr<CBallThread>> many;
    std::vector<CBallThread*> listed = Balls();
    for (int i = 0; i < 5000; ++i) {
        many.push_back(std::make_unique<CBallThread>());
        many.back()->m_pView = &View();
        listed.push_back(many.back().get());
    }
    View().m_Roster.Publish(listed);
    expectOwnCells(*View().m_Roster.Acquire());
    View().m_Roster.Publish(Balls());  // the thread-less balls leave before they go
}

// A removed ball keeps its cell while a roster that lists it is held: no
// newcomer may show its centre there meanwhile.
TEST_F(FieldTest, ARemovedBallsCellIsNotGivenAwayWhileARosterListsIt) {
    CBallThread* pGone = StartFrozenBall(100, 100);
    StartFrozenBall(200, 100);
    const auto staleRoster = View().m_Roster.Acquire();
    pGone->m_bSelected = TRUE;
    View().OnFileDelete();
    for (int i = 0; i < 3; ++i) StartFrozenBall(100 + 50 * i, 300);
    std::vector<CBallThread*> listed = staleRoster->Balls();
    for (CBallThread* pBall : Balls()) listed.push_back(pBall);
    EXPECT_EQ(CellsOf(listed).size(), 5u) << "a cell is shared by two balls that a held roster may list together";
}

// One ball overlapping two later ones: the second test starts from where the
// first push left this ball. From (100, 100) the far ball at 46 is 54 away,
// out of reach; pushed to 95 by the near one, it is 49 away and overlaps.
TEST_F(FieldTest, APassTestsTheNextPartnerFromWhereThePushLeftThisBall) {
    CBallThread* pSelf = StartFrozenBall(100, 100);
    CBallThread* pNear = StartFrozenBall(140, 100);
    CBallThread* pFar = StartFrozenBall(46, 100);
    pSelf->SetKinematics({100, 100, 0, 0});
    pNear->SetKinematics({140, 100, 0, 0});
    pFar->SetKinematics({46, 100, 0, 0});
    g_evStopBalls.ResetEvent();
    EXPECT_TRUE(pSelf->Tick());
    g_evStopBalls.SetEvent();
    EXPECT_EQ(pNear->GetKinematics().fX, 145.0f);
    EXPECT_EQ(pSelf->GetKinematics().fX, 95.5f);
    EXPECT_EQ(pFar->GetKinematics().fX, 45.5f);
}

}  // namespace
